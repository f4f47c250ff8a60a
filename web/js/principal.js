// The page's entry: the two source files the code panels show, taken from
// the source tree when the page is built, the table of the module's
// statements made from it then, and the program's runs, handed to the
// page's wiring.
import instrucoes from 'deque-instrucoes';
import fonteModulo from '../../src/DequeEstatico.cpp';
import fonteMain from '../../src/main.cpp';
import { executa } from './demonstracao.js';
import { iniciaPagina } from './ligacao.js';

iniciaPagina({ fonteMain, fonteModulo, instrucoes, executa }).catch((erro) => console.error(erro));
