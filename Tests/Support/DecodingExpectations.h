#pragma once

// Expectations shared by the tests of records read from stored JSON.

#include <gtest/gtest.h>

#include <string>

#include "Support/Json.h"

namespace kestrivalon {

// Reading `text` as a Record must fail as a whole, naming where the fault sits.
template <class Record>
void expectDecodingFailsAt(const std::string& text, const std::string& codingPath)
{
    try {
        Record::fromJson(json::parse(text));
        ADD_FAILURE() << "read " << text;
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.codingPath(), codingPath) << text;
    }
}

} // namespace kestrivalon
