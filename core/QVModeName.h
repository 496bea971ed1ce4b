#ifndef QV_MODE_NAME_H
#define QV_MODE_NAME_H

#include <memory>

// A mode record's own copy of its name. Running out of memory for the copy
// leaves the name absent and is not reported.
class QVModeName {
public:
    QVModeName() = default;
    // Null gives "???".
    explicit QVModeName(const char* name);
    // A copy of an absent name is absent; assigning one gives "???".
    QVModeName(const QVModeName& other);
    QVModeName& operator=(const QVModeName& other);
    QVModeName(QVModeName&&) = default;
    QVModeName& operator=(QVModeName&&) = default;

    // Null when absent.
    const char* Text() const { return text.get(); }

private:
    std::unique_ptr<char[]> text;
};

#endif
