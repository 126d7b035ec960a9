// Splitting, cutting, prefix and keyword searches, case changes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ParseUtils.h"

using Strings = std::vector<std::string>;

TEST(StringUtils, Split) {
  const struct {
    std::string s, delimiter;
    Strings fields;
  } cases[] = {
      {"a,b,c", ",", {"a", "b", "c"}},
      {"a,,b", ",", {"a", "", "b"}},
      {"a,", ",", {"a", ""}},
      {",a", ",", {"", "a"}},
      {"abc", ",", {}},  // no delimiter, no fields
      {"", ",", {}},
      {"a::b::", "::", {"a", "b", ""}},
      {"abc", "", {"", "abc"}},  // empty delimiter: one split at the start
  };
  // out is seeded with a stale entry to show that Split clears it first. Each delimiter ends a
  // field, so a trailing delimiter adds an empty field, and a::b:: gives a, b and an empty string.
  for (const auto& c : cases) {
    Strings out = {"earlier"};
    Split(c.s, out, c.delimiter);
    EXPECT_EQ(out, c.fields) << '"' << c.s << "\" on \"" << c.delimiter << '"';
  }
}

TEST(StringUtils, CutString) {
  const struct {
    std::string s;
    int n;
    std::string field;
    bool found;
  } cases[] = {
      {"a:b:c", 1, "a", true}, {"a:b:c", 2, "b", true},     {"a:b:c", 3, "c", true},
      {"a:b:c", 4, "", false}, {"abc", 1, "abc", true},     {"abc", 2, "", false},
      {"abc", 3, "", false},   {"a:b:c", 0, "a:b:c", true}, {"a:b:c", -1, "", false},
      {"a::", 2, "", true},    {"a::", 3, "", true},        {"a::", 4, "", false},
      {":x", 1, "", true},     {"", 1, "", true},
  };
  // CutString puts the n-th ':'-separated field, counted from 1, into out. Field 0 is the whole
  // string, while a negative n or one past the last field answers false with out emptied. Empty
  // fields count, so a:: has empty fields 2 and 3, and the empty string has an empty field 1. Cut
  // must agree with it case for case.
  for (const auto& c : cases) {
    std::string out = "earlier";
    EXPECT_EQ(CutString(c.s, out, c.n, ':'), c.found) << c.s << " field " << c.n;
    EXPECT_EQ(out, c.field) << c.s << " field " << c.n;
    std::string viaCut = "earlier";
    EXPECT_EQ(Cut(c.s, viaCut, c.n, ':'), c.found);
    EXPECT_EQ(viaCut, c.field);
  }
}

TEST(StringUtils, StartsWith) {
  const std::string s = "abc";
  const std::string ab = "ab", bc = "bc", empty, longer = "abcd";
  // Both the char-pointer and the std::string overloads are checked. An empty prefix always
  // matches, and a prefix longer than the string never does.
  EXPECT_TRUE(StartsWith(s, "ab"));
  EXPECT_TRUE(StartsWith(s, ab));
  EXPECT_FALSE(StartsWith(s, "bc"));
  EXPECT_FALSE(StartsWith(s, bc));
  EXPECT_TRUE(StartsWith(s, ""));
  EXPECT_TRUE(StartsWith(s, empty));
  EXPECT_FALSE(StartsWith(s, longer));
  EXPECT_FALSE(StartsWith(empty, "a"));
}

TEST(StringUtils, FindNextOf) {
  const Strings keys = {"CO", "AF"};
  int first = 99, last = 99;
  // FindNextOf returns the index of the key whose match starts earliest at or after start, and
  // sets first and last to the match's inclusive bounds. AF at 3..4 comes before CO at 9, so the
  // answer is key 1.
  EXPECT_EQ(FindNextOf(keys, "xx AF yy CO", 0, first, last), 1);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(last, 4);
  // From a later start the earlier key is passed by.
  EXPECT_EQ(FindNextOf(keys, "xx AF yy CO", 4, first, last), 0);
  EXPECT_EQ(first, 9);
  EXPECT_EQ(last, 10);
  // A tie goes to the key listed first.
  EXPECT_EQ(FindNextOf(Strings{"ABC", "AB"}, "xABCD", 0, first, last), 0);
  EXPECT_EQ(last, 3);
  EXPECT_EQ(FindNextOf(Strings{"AB", "ABC"}, "xABCD", 0, first, last), 0);
  EXPECT_EQ(last, 2);
  // Nothing found: result 0, positions -1.
  EXPECT_EQ(FindNextOf(keys, "nothing here", 0, first, last), 0);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(last, -1);
  // A negative start finds nothing, even where the key opens the string.
  EXPECT_EQ(FindNextOf(keys, "CO", -1, first, last), 0);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(FindNextOf(Strings{}, "CO", 0, first, last), 0);
  EXPECT_EQ(first, -1);
}

TEST(StringUtils, GetNextKeyword) {
  const Strings keys = {"RD", "QA"};
  const std::string s = "RD r1 QA 1 2";
  int next = 0;
  std::string keyword = "unchanged";
  // The same variable serves as both start and next. After RD at 0, next is 2, the index just past
  // the key, and the second call finds QA at 6 and leaves 8.
  EXPECT_TRUE(GetNextKeyword(keys, s, next, next, keyword));
  EXPECT_EQ(keyword, "RD");
  EXPECT_EQ(next, 2);
  EXPECT_TRUE(GetNextKeyword(keys, s, next, next, keyword));
  EXPECT_EQ(keyword, "QA");
  EXPECT_EQ(next, 8);
  keyword = "unchanged";
  // With no key left the call answers false, keeps the old keyword and sets next to -1.
  EXPECT_FALSE(GetNextKeyword(keys, s, next, next, keyword));
  EXPECT_EQ(keyword, "unchanged");
  EXPECT_EQ(next, -1);
  // An empty key is found where the search starts.
  EXPECT_TRUE(GetNextKeyword(Strings{""}, s, 4, next, keyword));
  EXPECT_EQ(keyword, "");
  EXPECT_EQ(next, 4);
}

TEST(StringUtils, GetRemainderAfter) {
  const struct {
    const char* key;
    std::string s, remainder;
  } cases[] = {
      {"DS", "DS CHROMAT_FILE: r1", " CHROMAT_FILE: r1"},
      {"DS", "no key here", ""},
      {"a very long key indeed", "short", ""},
      {"DS", "xDS", ""},
      {"", "DS text", ""},
      {"T", "aTbTc", "bTc"},
  };
  // GetRemainderAfter gives what follows the first occurrence of the key, so aTbTc after T is bTc,
  // and xDS after DS is empty. With no match, or an empty key, out is emptied.
  for (const auto& c : cases) {
    std::string out = "earlier";
    GetRemainderAfter(c.key, c.s, out);
    EXPECT_EQ(out, c.remainder) << c.key << " in " << c.s;
  }
}

TEST(StringUtils, CaseConversions) {
  std::string s = "acGT*x-9 \xe9\xff";
  ToUpperCase(s);
  EXPECT_EQ(s, "ACGT*X-9 \xe9\xff");  // bytes above 127 stay as they are
  ToLowerCase(s);
  EXPECT_EQ(s, "acgt*x-9 \xe9\xff");
}

TEST(StringUtils, ShowHidden) {
  std::ostringstream os;
  // Each character prints as index:character on its own line, with spaces, tabs and newlines given
  // by name and a carriage return written as the raw byte.
  ShowHidden("a b\t\n\r", os);
  EXPECT_EQ(os.str(), "0:a\n1:SPACE\n2:b\n3:TAB\n4:NEWLINE\n5:\r\n");
  std::ostringstream none;
  ShowHidden("", none);
  EXPECT_EQ(none.str(), "");
}
