#ifndef QV_TESTS_MEMORY_LIMIT_H
#define QV_TESTS_MEMORY_LIMIT_H

// While one lives, operator new grants this many more allocations and fails
// from then on.
class MemoryLimit {
public:
    explicit MemoryLimit(int allocations);
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;
    ~MemoryLimit();
};

#endif
