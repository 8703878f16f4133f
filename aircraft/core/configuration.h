// The module's options: the configuration file and the words of the host aircraft's title.
#pragma once

#include <cstdio>

namespace jet {

constexpr int kOptionWordBytes = 25;  // a word of at most 24 characters

// Parses "word number" from one line: false when the line holds no word or no finite number
// after it. A word stops at a blank or after 24 characters.
bool parse_option_line(const char* line, char (&word)[kOptionWordBytes], float* number);
// Gives `number` to the first option whose key `word` begins with; false when none matches.
bool apply_option(const char* word, float number);
// Writes a commented configuration file with every key of the reader's table at its default
// (a key whose default is "not given" as a commented example).
void write_configuration_sample(std::FILE* out);
// Reads every line of the file at `path` (Windows path); a missing file changes nothing.
void read_configuration_file(const char* path);
// Switches on the options that the aircraft title names (a title of 256 characters).
void scan_title_options(const char* title);

}  // namespace jet
