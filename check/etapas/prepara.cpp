#include "arquivos.h"
#include "submissao.h"
#include "traducao.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name plain enough to pass to a compiler as it is.
bool simples(const std::string& nome) {
    return !nome.empty() && nome.size() <= 100 && nome[0] != '-' &&
           std::all_of(nome.begin(), nome.end(), [](char ch) {
               return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '.' || ch == '_' ||
                      ch == '-' || ch == '+';
           });
}

// The header the module is built with: its own where it has one.
const Lido* cabecalho_Proprio(const Submissao& s) {
    // Of several, the last one given.
    const auto proprio = std::find_if(s.cabecalhos.rbegin(), s.cabecalhos.rend(),
                                      [](const Lido& h) { return base(h.caminho) == "DequeEstatico.h"; });
    return proprio == s.cabecalhos.rend() ? nullptr : &*proprio;
}

// Each source by its own name where that is plain enough and its own, else
// by one made for it; the names taken, so that each header keeps its own
// and an include finds it.
std::set<std::string> nomeia_Fontes(Submissao& s) {
    std::set<std::string> tomados = {"DequeEstatico.h"};
    for (size_t i = 0; i < s.fontes.size(); ++i) {
        const std::string nome = base(s.fontes[i].caminho);
        std::string dado = nome;
        for (size_t n = i + 1; !simples(dado) || !tomados.insert(dado).second; ++n) {
            dado = "fonte-" + std::to_string(n) + (linguagem(nome) == "C" ? ".c" : ".cpp");
        }
        s.obra.fontes.push_back(dado);
        s.relatorio.fontes.push_back(nome_Na_Submissao(s, s.fontes[i].caminho));
    }
    return tomados;
}

// The module's files and headers, into its build directory, owned by its
// user; false when they could not all be written.
bool copia_Arquivos(Submissao& s, const Lido* proprio, const std::string& projeto,
                    std::set<std::string> tomados) {
    // The probes read the module's header as C++: a C module's through
    // extern "C".
    const std::string sonda =
        s.ling == "C" ? "#ifdef __cplusplus\nextern \"C\" {\n#endif\n#include \"../DequeEstatico.h\"\n#ifdef "
                        "__cplusplus\n}\n#endif\n"
                      : "#include \"../DequeEstatico.h\"\n";
    const std::string& p = s.obra.pasta;
    bool ok = mkdir(p.c_str(), 0700) == 0 && mkdir((p + "/sondas").c_str(), 0700) == 0 &&
              grava(p + "/DequeEstatico.h", proprio != nullptr ? proprio->texto : projeto, 0600) &&
              grava(p + "/sondas/DequeEstatico.h", sonda, 0600);
    std::vector<std::string> copiados = {p, p + "/sondas", p + "/DequeEstatico.h",
                                         p + "/sondas/DequeEstatico.h"};
    for (size_t i = 0; ok && i < s.fontes.size(); ++i) {
        copiados.push_back(p + "/" + s.obra.fontes[i]);
        ok = grava(copiados.back(), s.fontes[i].texto, 0600);
    }
    for (const Lido& h : s.cabecalhos) {
        const std::string nome = base(h.caminho);
        if (ok && &h != proprio && simples(nome) && tomados.insert(nome).second) {
            copiados.push_back(dentro_De(p, nome));
            ok = grava(copiados.back(), h.texto, 0600);
        }
    }
    bool dono = true;
    if (ok && s.usuario->proprio()) {
        for (const std::string& f : copiados) {
            dono = dono && chown(f.c_str(), s.usuario->uid(), s.usuario->uid()) == 0;
        }
    }
    return ok && dono;
}

} // namespace

void prepara(Contexto& c, Submissao& s) {
    s.inicio = Relogio::now();
    Relatorio_Submissao& rel = s.relatorio;
    rel.arquivo = s.arquivo;
    rel.linguagem = s.ling;
    for (const auto& [nome, porque] : s.deixados) {
        rel.ignorados.push_back({nome, porque});
    }
    auto sem_Leitura = [&](const std::string& erro) {
        para(c, s, avaliacao(ids::COMPILA, Veredito::Falhou, {{tr("the module can be read"), erro}}),
             tr("not run: the module could not be read"));
    };
    if (!s.erro_Leitura.empty()) {
        sem_Leitura(s.erro_Leitura);
        return;
    }
    if (s.fontes.empty()) {
        sem_Leitura(trf("no C or C++ source file in {1}", {s.arquivo}));
        return;
    }
    const Lido* proprio = cabecalho_Proprio(s);
    const std::optional<std::string> projeto = le(c.ambiente.copia + "/include/DequeEstatico.h");
    rel.cabecalho = proprio != nullptr ? tr("its own DequeEstatico.h") : tr("the project's DequeEstatico.h");

    s.usuario = std::make_unique<Usuario>();
    s.obra.pasta = c.ambiente.scratch + "/" + std::to_string(s.indice);
    s.obra.usuario = s.usuario.get();
    std::set<std::string> tomados = nomeia_Fontes(s);
    if (!copia_Arquivos(s, proprio, projeto.value_or(""), std::move(tomados)) || !projeto) {
        sem_Leitura(trf("cannot copy {1} to {2}: {3}", {s.arquivo, s.obra.pasta, std::strerror(errno)}));
        return;
    }
    constroi(c, s);
}
