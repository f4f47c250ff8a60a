// Control groups for one run: a bound on the memory of all its processes,
// on how many it may have at once, and a kill of every one of them at its
// end, which no process outruns by forking or changing its id. Made with
// whatever the kernel offers deque-check: cgroup v2 (cgroup.kill,
// memory.max and pids.max where its own group delegates the controllers)
// and cgroup v1 (the memory, pids and freezer hierarchies), side by side on
// a hybrid host. Each group is made inside deque-check's own, as root or
// where that group is delegated to the user; on v2, in the nearest group
// above it that hands the memory and pids controllers down, if its own
// does not.
#ifndef GRUPOS_H
#define GRUPOS_H

#include <cstdint>
#include <string>
#include <vector>

struct Grupos_Disponiveis {
    bool memoria = false;
    bool processos = false;
    bool mata = false;   // every process of a group can be killed at once
    std::string versoes; // "v1 (memory, pids, freezer) and v2 (kill)", or why there are none
};

// Probed once, by making a group and removing it. Groups that an earlier
// deque-check left behind, whose process is gone, are killed and removed.
const Grupos_Disponiveis& grupos_Disponiveis();

class Grupo {
public:
    // A new group with these bounds, in every hierarchy there is; none when
    // there are no control groups.
    Grupo(uint64_t memoria, unsigned processos);
    // Kills what is left in it and removes it.
    ~Grupo();
    Grupo(const Grupo&) = delete;
    Grupo& operator=(const Grupo&) = delete;

    // Descriptors open on each hierarchy's cgroup.procs: a child writes "0"
    // to each to join, before it gives up its privileges.
    const std::vector<int>& entradas() const { return entradas_; }
    bool existe() const { return !pastas_.empty(); }

    // Every process in the group, killed; true once it is empty.
    bool mata();
    // The kernel's out-of-memory killer ended a process in it.
    bool sem_Memoria() const;

private:
    void desfaz();

    std::vector<std::string> pastas_;
    std::vector<int> entradas_;
    std::string v2_;      // the v2 group, which has cgroup.kill
    std::string freezer_; // the v1 freezer group
    std::string memoria_; // the group that counts memory, v1 or v2
    bool memoria_V2_ = false;
};

#endif // GRUPOS_H
