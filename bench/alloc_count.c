// Counts heap allocations of a running program by the library that asked for them, loaded with
// LD_PRELOAD by bench/frame_allocations.sh. SIGUSR1 starts counting, SIGUSR2 stops it and writes one
// line per library to standard error. An allocation through operator new counts for the code that
// called operator new (the game, or Box2D's C++), found on the stack.
#define _GNU_SOURCE
#include <execinfo.h>
#include <link.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);
extern void __libc_free(void*);

#define MAX_OBJECTS 160
struct Object {
    unsigned long start, end;
    char name[64];
    long count;
};
static struct Object objects[MAX_OBJECTS];
static int objectCount;
static atomic_int counting;
static __thread int inside;
static long unknown;

static int AddObject(struct dl_phdr_info* info, size_t size, void* data) {
    (void)size;
    (void)data;
    for (int i = 0; i < info->dlpi_phnum && objectCount < MAX_OBJECTS; ++i) {
        const ElfW(Phdr)* ph = &info->dlpi_phdr[i];
        if (ph->p_type != PT_LOAD || !(ph->p_flags & PF_X)) continue;
        struct Object* o = &objects[objectCount++];
        o->start = info->dlpi_addr + ph->p_vaddr;
        o->end = o->start + ph->p_memsz;
        const char* path = info->dlpi_name && *info->dlpi_name ? info->dlpi_name : "(program)";
        const char* base = strrchr(path, '/');
        snprintf(o->name, sizeof o->name, "%s", base ? base + 1 : path);
        o->count = 0;
    }
    return 0;
}

static struct Object* ObjectOf(void* address) {
    unsigned long a = (unsigned long)address;
    for (int i = 0; i < objectCount; ++i) {
        if (a >= objects[i].start && a < objects[i].end) return &objects[i];
    }
    return NULL;
}

// Not the allocator's own layers: this file, the C library, the C++ library's operator new.
static int Passes(const struct Object* o) {
    return !o || strstr(o->name, "alloc_count") || strstr(o->name, "libc.so") || strstr(o->name, "libstdc++");
}

static void Count(void) {
    if (!atomic_load_explicit(&counting, memory_order_relaxed) || inside) return;
    inside = 1;
    void* frames[8];
    int n = backtrace(frames, 8);
    struct Object* culprit = NULL;
    for (int i = 1; i < n; ++i) {
        struct Object* o = ObjectOf(frames[i]);
        if (!Passes(o)) {
            culprit = o;
            break;
        }
    }
    if (culprit) {
        __atomic_fetch_add(&culprit->count, 1, __ATOMIC_RELAXED);
    } else {
        __atomic_fetch_add(&unknown, 1, __ATOMIC_RELAXED);
    }
    inside = 0;
}

static void Start(int sig) {
    (void)sig;
    objectCount = 0;
    unknown = 0;
    dl_iterate_phdr(AddObject, NULL);
    atomic_store(&counting, 1);
}

static void Stop(int sig) {
    (void)sig;
    atomic_store(&counting, 0);
    char line[128];
    // One line per library (its segments summed), most first is left to the reader's sort.
    for (int i = 0; i < objectCount; ++i) {
        long total = objects[i].count;
        if (!total) continue;
        for (int j = 0; j < i; ++j) {
            if (strcmp(objects[j].name, objects[i].name) == 0) total = 0;
        }
        for (int j = i + 1; j < objectCount && total; ++j) {
            if (strcmp(objects[j].name, objects[i].name) == 0) total += objects[j].count;
        }
        if (!total) continue;
        int len = snprintf(line, sizeof line, "allocations: %s %ld\n", objects[i].name, total);
        if (write(2, line, (size_t)len) < 0) return;
    }
    if (unknown) {
        int len = snprintf(line, sizeof line, "allocations: (unknown) %ld\n", unknown);
        if (write(2, line, (size_t)len) < 0) return;
    }
    int len = snprintf(line, sizeof line, "allocations: end\n");
    if (write(2, line, (size_t)len) < 0) return;
}

__attribute__((constructor)) static void Init(void) {
    void* warm[2];
    backtrace(warm, 2);  // loads the unwinder now, not inside an allocation
    signal(SIGUSR1, Start);
    signal(SIGUSR2, Stop);
}

void* malloc(size_t n) {
    Count();
    return __libc_malloc(n);
}
void* calloc(size_t a, size_t b) {
    Count();
    return __libc_calloc(a, b);
}
void* realloc(void* p, size_t n) {
    Count();
    return __libc_realloc(p, n);
}
void* memalign(size_t a, size_t n) {
    Count();
    return __libc_memalign(a, n);
}
void* aligned_alloc(size_t a, size_t n) {
    Count();
    return __libc_memalign(a, n);
}
int posix_memalign(void** out, size_t a, size_t n) {
    Count();
    void* p = __libc_memalign(a, n);
    if (!p) return 12;
    *out = p;
    return 0;
}
void free(void* p) {
    __libc_free(p);
}
