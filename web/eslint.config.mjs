// ESLint's recommended rules over web/: the page's modules in the browser,
// the build and test scripts in node. eslint runs from the build tree
// (installed there with the browser test's tools), so its companions are
// found beside it rather than beside this file.
import { realpathSync } from 'node:fs';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const requer = createRequire(realpathSync(process.argv[1]));
const carrega = async (nome) => (await import(pathToFileURL(requer.resolve(nome)).href)).default;
const js = await carrega('@eslint/js');
const globals = await carrega('globals');

export default [
  js.configs.recommended,
  {
    files: ['js/**/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: globals.node },
  },
  {
    // Their functions evaluated inside the page.
    files: ['test/pagina.test.mjs', 'test/telas.test.mjs', 'test/questoes-pagina.test.mjs', 'test/reproducao-pagina.test.mjs',
      'test/navegador.mjs'],
    languageOptions: { globals: globals.browser },
  },
];
