// The page's entry: the two source files the code panels show, taken from
// the source tree when the page is built, and the page started on them.
import fonteModulo from '../../src/DequeEstatico.cpp';
import fonteMain from '../../src/main.cpp';
import { iniciaPagina } from './controles.js';

iniciaPagina({ fonteMain, fonteModulo }).catch((erro) => console.error(erro));
