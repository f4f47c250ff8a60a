// A failed check's calls as a link into the web page (anel.h): the link's
// grammar byte for byte, and the calls it cannot write, each with why.
#include "anel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// The handle that cria gives by default and that chamada puts in each call, so a list built from
// the two stays on one deque. Tests of a second deque use 8 instead.
constexpr Alca DQ = 7;

// The record starts zeroed and strncpy copies at most 29 bytes into nome, so the thirtieth stays
// NUL however long the text is.
aluno registro(int32_t matricula, const char* nome, float n1, float n2, float n3) {
    aluno al{};
    al.matricula = matricula;
    std::strncpy(al.nome, nome, sizeof al.nome - 1);
    al.n1 = n1;
    al.n2 = n2;
    al.n3 = n3;
    return al;
}

// A creation that was answered. Passing NULA plays a failed one, with result 0 and a null handle,
// and passing another number starts another deque.
Feita cria(Alca dada = DQ) {
    Feita f;
    f.chamada.funcao = Funcao::Cria;
    f.resposta.resultado = dada != NULA ? 1 : 0;
    f.resposta.alca = dada;
    f.respondeu = true;
    return f;
}

// A call on the deque and what the module answered.
Feita chamada(Funcao funcao, int resultado, const aluno& al = aluno{}, const std::string& saida = "") {
    Feita f;
    f.chamada.funcao = funcao;
    f.chamada.dq = DQ;
    f.chamada.al = al;
    f.resposta.resultado = resultado;
    f.resposta.saida = saida;
    f.respondeu = true;
    // For a consultation the record is what comes out, so al moves to the answer and the call
    // keeps a zeroed one. For the other functions al stays in the call as the argument.
    if (funcao == Funcao::ConsultaInicio || funcao == Funcao::ConsultaFinal) {
        f.chamada.al = aluno{};
        f.resposta.al = al;
    }
    return f;
}

// A call that got no answer: respondeu is false, so the 0 given as its result means nothing and
// the link is expected to write * in its place.
Feita morte(Funcao funcao) {
    Feita f = chamada(funcao, 0);
    f.respondeu = false;
    return f;
}

TEST(ReplayLink, WritesTheGrammarsExampleByteForByte) {
    const aluno ana = registro(1, "Ana", 7.5F, 8, 9);
    const anel::Ligacao l =
        anel::chamadas({cria(), chamada(Funcao::InsereFinal, 1, ana), chamada(Funcao::ConsultaInicio, 1, ana),
                        chamada(Funcao::RemoveFinal, 0), chamada(Funcao::Imprime, 0)});
    // The creation leaves no trace in the text: the first call written is the insertion. A
    // consultation's record follows its result after the !, while an insertion's stands before it,
    // and an empty listing leaves nothing after the !.
    EXPECT_EQ(l.motivo, "");
    EXPECT_EQ("deque.html" + l.chamadas, "deque.html#chamadas=insereFinal,1,Ana,7.5,8,9!1~consultaInicio!1,1,"
                                         "Ana,7.5,8,9~removeFinal!0~imprime!");
    EXPECT_EQ(anel::endereco(l, "pt"), "deque.html" + l.chamadas + "&lingua=pt");
}

TEST(ReplayLink, WritesEachCallAndAnswer) {
    // Goes into the consultation that returned 0. A NaN grade would stop the link if that record
    // were looked at, so the case also proves that a refused consultation's record is ignored.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Caso {
        const char* o_Que;
        Feita feita;
        const char* escrita;
    } casos[] = {
        {"every byte outside [A-Za-z0-9_.-] escaped, uppercase",
         chamada(Funcao::InsereInicio, 1, registro(2, "Zo\xC3\xAB ,~!*&%/a_b.c-d", 1, 2, 3)),
         "insereInicio,2,Zo%C3%AB%20%2C%7E%21%2A%26%25%2Fa_b.c-d,1,2,3!1"},
        {"negative numbers",
         chamada(Funcao::InsereFinal, -1, registro(-2147483647 - 1, "x", -3.25F, -0.0F, 0)),
         "insereFinal,-2147483648,x,-3.25,-0,0!-1"},
        {"grades as %.9g writes them", chamada(Funcao::InsereFinal, 1, registro(5, "", 0.3F, 1e20F, 10)),
         "insereFinal,5,,0.300000012,1.00000002e+20,10!1"},
        {"a consultation that returned 0 copies nothing out",
         chamada(Funcao::ConsultaFinal, 0, registro(5, "y", nan, nan, nan)), "consultaFinal!0"},
        {"a consultation's record", chamada(Funcao::ConsultaFinal, 1, registro(3, "Bia", 1.5F, 2, 10)),
         "consultaFinal!1,3,Bia,1.5,2,10"},
        {"an empty listing", chamada(Funcao::Imprime, 0), "imprime!"},
        {"a listing's lines, without their newlines",
         chamada(Funcao::Imprime, 0, aluno{}, "Matricula: 1\nNome: Ana\n"),
         "imprime!Matricula%3A%201,Nome%3A%20Ana"},
        {"the predicates", chamada(Funcao::Vazia, 0), "vazia!0"},
        {"the call the process died in", morte(Funcao::RemoveInicio), "removeInicio!*"},
    };
    for (const Caso& c : casos) {
        // Each case needs the creation in front, since calls that do not start from one are
        // refused. It adds nothing to the expected text.
        const anel::Ligacao l = anel::chamadas({cria(), c.feita});
        EXPECT_EQ(l.motivo, "") << c.o_Que;
        EXPECT_EQ(l.chamadas, std::string("#chamadas=") + c.escrita) << c.o_Que;
    }
}

TEST(ReplayLink, HoldsAtMost64CallsAndNoEndlessAnswer) {
    std::vector<Feita> feitas = {cria()};
    // The creation is already in the list, so 65 entries are 64 calls that count and still fit.
    // The push_back below makes the 65th call, and the link is refused whole rather than cut
    // short.
    feitas.resize(65, chamada(Funcao::Tamanho, 0));
    EXPECT_EQ(anel::chamadas(feitas).motivo, "");
    feitas.push_back(chamada(Funcao::Tamanho, 0));
    EXPECT_EQ(anel::chamadas(feitas).chamadas, "");
    EXPECT_EQ(anel::chamadas(feitas).motivo, "more than 64 calls");
    // A module that prints without end makes no link too long for a browser.
    const std::string longa(anel::MAXIMO_DO_LINK, 'A');
    // The letter A needs no escape, so the listing alone takes MAXIMO_DO_LINK characters and the
    // text before it carries the link over the limit.
    const anel::Ligacao l = anel::chamadas({cria(), chamada(Funcao::Imprime, 0, aluno{}, longa)});
    EXPECT_EQ(l.chamadas, "");
    EXPECT_EQ(l.motivo, "the calls and answers make a link longer than 64 KiB");
}

TEST(ReplayLink, SaysWhyCallsCannotBeLinked) {
    const float inf = std::numeric_limits<float>::infinity();
    Feita nula = chamada(Funcao::Tamanho, 0);
    // chamada filled in DQ, so the null handle has to be put in afterwards.
    nula.chamada.dq = NULA;
    Feita sem_Registro = chamada(Funcao::ConsultaInicio, 0);
    sem_Registro.chamada.al_Nulo = true;
    Feita sem_Memoria = chamada(Funcao::InsereFinal, 0, registro(1, "a", 1, 2, 3));
    sem_Memoria.chamada.sem_Memoria = true;
    Feita libera = chamada(Funcao::Libera, 0);
    struct Caso {
        std::vector<Feita> feitas;
        const char* motivo;
    } casos[] = {
        {{}, "the calls do not start from a deque that cria_Deque gave"},
        {{cria(NULA), chamada(Funcao::Tamanho, 0)},
         "the calls do not start from a deque that cria_Deque gave"},
        {{cria(), nula}, "a call is given a null or another deque"},
        {{cria(), chamada(Funcao::Tamanho, 0), cria(8)}, "the calls use a second deque"},
        {{cria(), libera, chamada(Funcao::Tamanho, 0)}, "the calls release the deque with libera_Deque"},
        {{cria(), sem_Registro}, "a consultation is given a null record"},
        {{cria(), sem_Memoria}, "a call is made with every allocation failing"},
        {{cria(), chamada(Funcao::InsereFinal, 1, registro(1, "a", 1, std::nanf(""), 3))},
         "a record holds a grade that is not a number or is infinite"},
        {{cria(), chamada(Funcao::ConsultaInicio, 1, registro(1, "a", 1, 2, -inf))},
         "a record holds a grade that is not a number or is infinite"},
    };
    // A refusal leaves chamadas empty and gives its reason word for word. The two grade cases
    // differ in where the record sits: NaN in an insertion's argument, minus infinity in a
    // consultation's answer.
    for (const Caso& c : casos) {
        const anel::Ligacao l = anel::chamadas(c.feitas);
        EXPECT_EQ(l.chamadas, "") << c.motivo;
        EXPECT_EQ(l.motivo, c.motivo);
    }
}

TEST(ReplayLink, ShowsAFailuresCallsUpToTheFirstAnswerThatDiffers) {
    const aluno ana = registro(1, "Ana", 7.5F, 8, 9);
    // The contract's removeFinal answers 1 on a deque of one.
    const anel::Ligacao l = anel::da_Falha({cria(), chamada(Funcao::InsereFinal, 1, ana),
                                            chamada(Funcao::RemoveFinal, 0), chamada(Funcao::Tamanho, 1)});
    EXPECT_EQ(l.motivo, "");
    // The link ends with the removal that answered 0. The size after it is left out, although it
    // was answered too.
    EXPECT_EQ(l.chamadas, "#chamadas=insereFinal,1,Ana,7.5,8,9!1~removeFinal!0");

    // A case after another on a fresh deque: the link plays the last deque's.
    Feita libera = chamada(Funcao::Libera, 0);
    // Answering 0 to an insertion into an empty deque is the difference here. The Tamanho that
    // ends the list still names handle 7, which does no harm because it comes after that
    // difference and is cut off.
    Feita outra = chamada(Funcao::InsereFinal, 0, ana);
    outra.chamada.dq = 8;
    const anel::Ligacao segundo = anel::da_Falha(
        {cria(), chamada(Funcao::InsereFinal, 1, ana), libera, cria(8), outra, chamada(Funcao::Tamanho, 0)});
    EXPECT_EQ(segundo.motivo, "");
    EXPECT_EQ(segundo.chamadas, "#chamadas=insereFinal,1,Ana,7.5,8,9!0");

    // Nothing differs: nothing to show, and no reason.
    const anel::Ligacao igual = anel::da_Falha({cria(), chamada(Funcao::InsereFinal, 1, ana)});
    // Both texts empty is a result of its own: a refusal also has empty chamadas but carries a
    // reason, so a caller must look at motivo to tell them apart.
    EXPECT_EQ(igual.chamadas, "");
    EXPECT_EQ(igual.motivo, "");

    // What differs is what the ring does not show.
    Feita ruidosa = chamada(Funcao::Tamanho, 1);
    // The size 1 is right after one insertion, so only the text in erros differs, and the link's
    // grammar has no place for it.
    ruidosa.resposta.erros = "debug\n";
    const anel::Ligacao oculta = anel::da_Falha({cria(), chamada(Funcao::InsereFinal, 1, ana), ruidosa});
    EXPECT_EQ(oculta.chamadas, "");
    EXPECT_NE(oculta.motivo.find("does not show on the ring"), std::string::npos);
}

} // namespace
