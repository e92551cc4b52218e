// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts fetched by number, on every backend: the capacity counts characters,
// not bytes; an unknown number gives an empty text; and the texts' data file
// gives each text, or names the line at fault and what is wrong there.

#include "layer/suite.h"

#include "platform/string_table.h"
#include "platform/string_table_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// Characters, not UTF-8 bytes: every byte but a continuation byte starts one.
int Characters(const std::string& text) {
    int count = 0;
    for (const unsigned char byte : text)
        count += (byte & 0xC0) != 0x80;
    return count;
}

TEST_CASE("texts are fetched by number, counted in characters") {
    const std::string whole = "14. Я стесняюсь возвратить покупку.";
    struct Case {
        const char* name;
        int capacity;
        int characters;
        const char* text;
    };
    const Case cases[] = {
        {"roomy", 256, 35, "14. Я стесняюсь возвратить покупку."},
        {"exact fit", 36, 35, "14. Я стесняюсь возвратить покупку."},
        {"one short", 35, 34, "14. Я стесняюсь возвратить покупку"},
        {"inside the Cyrillic", 10, 9, "14. Я сте"},
        {"room for the terminator only", 1, 0, ""},
        {"no room", 0, 0, ""},
    };
    for (const Case& c : cases) {
        const String text = LoadString(10114, c.capacity);
        CHECK_SAYS(text == c.text && Characters(text) == c.characters,
                   std::string(c.name) + ": \"" + text + "\"");
    }
    for (const int unknown : {10099, 10131, -1})
        CHECK_SAYS(LoadString(unknown, 256).empty(), std::to_string(unknown) + " gives a text");
}

// The data file as every build reads it.
TEST_CASE("the texts' file gives the right text or names the fault") {
    struct Case {
        const char* name;
        std::string_view file;
        int capacity;
        const char* text;  // the text of 10100, where the file is sound
        int faultLine;     // -1 where it is sound
        const char* fault; // a part of the message
    };
    const Case cases[] = {
        {"plain", "10100\tАбв\n", 256, "Абв", -1, ""},
        {"CR LF line ends", "# note\r\n10100\tАбв\r\n10101\tг\r\n", 256, "Абв", -1, ""},
        {"no line end at the end", "10100\tАбв", 256, "Абв", -1, ""},
        {"notes and empty lines", "# note\n\n10100\tАбв\n", 256, "Абв", -1, ""},
        {"over the capacity, counted in characters", "10100\tАбвгд\n", 3, "Аб", -1, ""},
        {"a missing number", "10101\tАбв\n", 256, "", -1, ""},
        {"a number given twice", "10100\tа\n10101\tб\n10100\tв\n", 256, "", 3, "given twice"},
        {"bytes that are not UTF-8", "10100\tа\xff\n", 256, "", 1, "not valid UTF-8"},
        {"an overlong form", "10100\t\xc0\xaf\n", 256, "", 1, "not valid UTF-8"},
        {"a line with no TAB", "10100\tа\n10101 б\n", 256, "", 2, "no TAB"},
        {"a number that is not one", "# note\n1O100\tа\n", 256, "", 2, "is not a number"},
        {"a number too large", "65536\tа\n", 256, "", 1, "larger than 65535"},
        {"no number", "\tа\n", 256, "", 1, "is not a number"},
        {"a number with a minus", "# note\n-1\tа\n", 256, "", 2, "is not a number"},
        {"a number with a plus", "+10100\tа\n", 256, "", 1, "is not a number"},
        {"a number with a blank", " 10100\tа\n", 256, "", 1, "is not a number"},
        {"a number past any identifier", "4294977396\tа\n", 256, "", 1, "is not a number"},
        {"a TAB inside the text", "10100\tа\tб\n", 256, "", 1, "TAB inside"},
        {"notes only", "# note\n", 256, "", 0, "holds no texts"},
    };
    for (const Case& c : cases) {
        try {
            const std::vector<StringEntry> entries = ParseStringTable(c.file);
            std::string found;
            for (const StringEntry& entry : entries)
                if (entry.Identifier == 10100)
                    found = TextWithin(entry.Text, c.capacity);
            CHECK_SAYS(c.faultLine < 0 && found == c.text,
                       std::string(c.name) + ": read as \"" + found + "\"");
        } catch (const StringTableError& error) {
            CHECK_SAYS(error.Line == c.faultLine &&
                           std::string(error.what()).find(c.fault) != std::string::npos,
                       std::string(c.name) + ": line " + std::to_string(error.Line) + ", " +
                           error.what());
        }
    }
}

} // namespace
