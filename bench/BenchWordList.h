#pragma once

#include <filesystem>
#include <string>

// Word lists for the benchmarks, in the game's own format: Windows-1251 capitals,
// CR LF line ends and the "." line at the end. The words are pseudo-random but the
// same on every run, so that runs compare.
std::string MakeWordList(int wordCount, int wordLength);

// The most words of the given length whose list still fits in WordListCapacity.
int WordCountAtCapacity(int wordLength);

// A fresh temporary folder that is the current folder while the object lives, so
// that the draw reads the lists written into it.
class BenchFolder
{
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    void Write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};
