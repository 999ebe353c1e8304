#pragma once
// The list of every seam object of the program, so a check can name each one still unset.
// A seam enters it when it is made and leaves it when it goes; seams are static members made
// before main in no fixed order, so the list is made on first use and never destroyed.
// Main thread only (seams are made during static initialisation or by one test at a time).

#include <algorithm>
#include <vector>

class AnySeam {
public:
    AnySeam(const AnySeam&) = delete;
    AnySeam& operator=(const AnySeam&) = delete;

    const char* name() const { return name_; }
    virtual bool isSet() const = 0;

    // Every seam alive now, in the order they were made.
    static std::vector<const AnySeam*> All() { return list(); }

protected:
    explicit AnySeam(const char* name) : name_(name) { list().push_back(this); }
    ~AnySeam() { std::erase(list(), this); }

private:
    static std::vector<const AnySeam*>& list() {
        static auto* seams = new std::vector<const AnySeam*>();  // outlives every static seam
        return *seams;
    }

    const char* name_;
};
