// Usage: local_names FILE...
// Lists each name that one of the files keeps to itself (in an unnamed namespace, static, a
// constant at namespace scope, or a type or alias of its own) and that another of them also defines
// in the same namespace, or brings into it by a using-directive or using-declaration, or, for a
// function of the global namespace, defines as a function of a namespace that one of the files
// opens. Files that are compiled as one unit share such names: the second definition is an
// overload that a call in a later file may pick up instead of the one it was written for, or it
// makes that call ambiguous. Exit status 1 if there is any; `--list` prints every name found.
//
// It reads declarations, not the whole language: enough for code in this project's format, and it
// stops with an error on what it cannot follow rather than pass over it.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Token {
  std::string text;
  int line = 0;
};

struct Definition {
  std::string name;
  std::string file;
  int line = 0;
  bool local = false;
  // A constant of a named namespace, which is the file's own unless a header declares it extern.
  bool constant = false;
  bool declared_extern = false;
  // The named namespace that holds it, "" for the global one; unnamed and inline namespaces add
  // nothing, since their names are found in the namespace around them.
  std::string scope;
  bool function = false;
};

// `using namespace nominated;` at namespace scope, which goes on to hold for the files after it in
// the unit.
struct Directive {
  std::string scope;
  std::string nominated;
};

struct FileNames {
  std::vector<Definition> definitions;
  std::vector<Directive> directives;
  std::set<std::string> namespaces;
};

class Unreadable : public std::runtime_error {
 public:
  Unreadable(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
};

bool StartsIdentifier(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool InIdentifier(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The file's tokens without comments, preprocessor lines or the contents of literals: a string
// or character literal is one token `"`, a number one token `0`.
std::vector<Token> Tokenize(const std::string& file, const std::string& text) {
  std::vector<Token> tokens;
  int line = 1;
  bool line_start = true;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto count_lines = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < n; ++k) line += text[k] == '\n';
  };
  while (i < n) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      line_start = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '#' && line_start) {
      // A directive runs on over lines that end in a backslash.
      while (i < n && text[i] != '\n') {
        if (text[i] == '\\' && i + 1 < n && text[i + 1] == '\n') {
          ++line;
          ++i;
        }
        ++i;
      }
      continue;
    }
    line_start = false;
    if (text.compare(i, 2, "//") == 0) {
      while (i < n && text[i] != '\n') ++i;
      continue;
    }
    if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      if (end == std::string::npos) throw Unreadable(file, line, "a comment that does not end");
      count_lines(i, end);
      i = end + 2;
      continue;
    }
    if (StartsIdentifier(c)) {
      std::size_t end = i;
      while (end < n && InIdentifier(text[end])) ++end;
      std::string word = text.substr(i, end - i);
      const bool raw =
          end < n && text[end] == '"' && !word.empty() && word.back() == 'R' &&
          (word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R");
      if (raw) {
        const std::size_t open = text.find('(', end);
        if (open == std::string::npos) throw Unreadable(file, line, "a raw string without (");
        const std::string close = ")" + text.substr(end + 1, open - end - 1) + "\"";
        const std::size_t stop = text.find(close, open);
        if (stop == std::string::npos)
          throw Unreadable(file, line, "a raw string that does not end");
        tokens.push_back({"\"", line});
        count_lines(i, stop);
        i = stop + close.size();
        continue;
      }
      const bool prefix = end < n && (text[end] == '"' || text[end] == '\'') &&
                          (word == "L" || word == "u" || word == "U" || word == "u8");
      if (!prefix) {
        tokens.push_back({std::move(word), line});
        i = end;
        continue;
      }
      i = end;  // The literal follows.
    }
    if (text[i] == '"' || text[i] == '\'') {
      const char quote = text[i];
      std::size_t k = i + 1;
      while (k < n && text[k] != quote) {
        if (text[k] == '\\') ++k;
        if (k < n && text[k] == '\n') throw Unreadable(file, line, "a literal that does not end");
        ++k;
      }
      if (k >= n) throw Unreadable(file, line, "a literal that does not end");
      tokens.push_back({"\"", line});
      i = k + 1;
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
      // Digit separators and exponents with signs stay inside the number.
      std::size_t k = i + 1;
      while (k < n &&
             (InIdentifier(text[k]) || text[k] == '.' || text[k] == '\'' ||
              ((text[k] == '+' || text[k] == '-') && (text[k - 1] == 'e' || text[k - 1] == 'E' ||
                                                      text[k - 1] == 'p' || text[k - 1] == 'P')))) {
        ++k;
      }
      tokens.push_back({"0", line});
      i = k;
      continue;
    }
    if (text.compare(i, 2, "::") == 0) {
      tokens.push_back({"::", line});
      i += 2;
      continue;
    }
    tokens.push_back({std::string(1, c), line});
    ++i;
  }
  return tokens;
}

bool IsIdentifier(const std::string& text) { return !text.empty() && StartsIdentifier(text[0]); }

// In this project's format only macros are written in capitals.
bool IsMacroName(const std::string& text) {
  if (text.size() < 2 || !std::isupper(static_cast<unsigned char>(text[0]))) return false;
  for (char c : text) {
    if (!std::isupper(static_cast<unsigned char>(c)) &&
        !std::isdigit(static_cast<unsigned char>(c)) && c != '_') {
      return false;
    }
  }
  return true;
}

bool IsKeyword(const std::string& text) {
  static const std::set<std::string, std::less<>> kKeywords = {
      "alignas",   "auto",     "bool",     "char",   "const",    "constexpr", "consteval",
      "constinit", "decltype", "double",   "extern", "float",    "inline",    "int",
      "long",      "mutable",  "noexcept", "short",  "signed",   "static",    "thread_local",
      "unsigned",  "void",     "volatile", "final",  "override", "requires",  "typename"};
  return kKeywords.contains(text);
}

// Reads the namespace-scope declarations of one file.
class Reader {
 public:
  Reader(std::string file, std::vector<Token> tokens)
      : file_(std::move(file)), tokens_(std::move(tokens)) {}

  FileNames Read() {
    Scope(false, true);
    return {std::move(found_), std::move(directives_), std::move(namespaces_)};
  }

 private:
  bool AtEnd() const { return at_ >= tokens_.size(); }
  const std::string& Peek(std::size_t ahead = 0) const {
    static const std::string kNone;
    return at_ + ahead < tokens_.size() ? tokens_[at_ + ahead].text : kNone;
  }
  int Line() const {
    if (tokens_.empty()) return 1;
    return tokens_[AtEnd() ? tokens_.size() - 1 : at_].line;
  }
  [[noreturn]] void Fail(const std::string& what) const { throw Unreadable(file_, Line(), what); }
  void Expect(std::string_view text) {
    if (Peek() != text) Fail("expected " + std::string(text) + ", found " + Peek());
    ++at_;
  }

  std::string ScopeName() const {
    std::string name;
    for (const std::string& part : scope_) name += (name.empty() ? "" : "::") + part;
    return name;
  }

  Definition& Record(const std::string& name, int line, bool local) {
    Definition& found = found_.emplace_back();
    found.name = name;
    found.file = file_;
    found.line = line;
    found.local = local;
    found.scope = ScopeName();
    return found;
  }

  // Past the group that opens at the current token, which is one of ( [ {.
  void SkipGroup() {
    std::vector<char> open;
    do {
      if (AtEnd()) Fail("a bracket that does not close");
      const std::string& t = Peek();
      if (t == "(" || t == "[" || t == "{") {
        open.push_back(t[0]);
      } else if (t == ")" || t == "]" || t == "}") {
        const char expected = t == ")" ? '(' : t == "]" ? '[' : '{';
        if (open.empty() || open.back() != expected) Fail("a bracket closed by " + t);
        open.pop_back();
      }
      ++at_;
    } while (!open.empty());
  }

  // Past the next ; outside brackets.
  void SkipStatement() {
    while (!AtEnd() && Peek() != ";") {
      if (Peek() == "(" || Peek() == "[" || Peek() == "{") {
        SkipGroup();
      } else if (Peek() == ")" || Peek() == "]" || Peek() == "}") {
        Fail("a bracket closed by " + Peek());
      } else {
        ++at_;
      }
    }
    Expect(";");
  }

  // Past a template's <...>, at the current token.
  void SkipAngles() {
    Expect("<");
    int depth = 1;
    while (depth > 0) {
      if (AtEnd()) Fail("a template parameter list that does not close");
      if (Peek() == "(" || Peek() == "[" || Peek() == "{") {
        SkipGroup();
        continue;
      }
      if (Peek() == "<") ++depth;
      if (Peek() == ">") --depth;
      ++at_;
    }
  }

  // The declarations up to the } that closes this scope, or to the end of the file.
  void Scope(bool local, bool outermost) {
    while (!AtEnd()) {
      if (Peek() == "}") {
        if (outermost) Fail("a } that closes nothing");
        ++at_;
        return;
      }
      Declaration(local);
    }
    if (!outermost) Fail("a namespace that does not close");
  }

  void Declaration(bool local) {
    const std::string& first = Peek();
    if (first == ";") {
      ++at_;
    } else if (first == "namespace" || (first == "inline" && Peek(1) == "namespace")) {
      Namespace(local);
    } else if (first == "extern" && Peek(1) == "\"") {
      at_ += 2;
      if (Peek() == "{") {
        ++at_;
        Scope(local, false);
      } else {
        Declaration(local);
      }
    } else if (first == "using") {
      Using();
    } else if (first == "static_assert") {
      SkipStatement();
    } else if (first == "template") {
      ++at_;
      if (Peek() == "<" && Peek(1) == ">") {
        // An explicit specialisation defines no new name.
        at_ += 2;
        SkipDeclaration();
      } else if (Peek() == "<") {
        SkipAngles();
        Declaration(local);
      } else {
        SkipStatement();  // An explicit instantiation.
      }
    } else if (IsMacroName(first) && Peek(1) == "(") {
      // A macro's expansion is not read; its arguments are skipped.
      ++at_;
      SkipGroup();
    } else if (first == "typedef") {
      Typedef();
    } else if (first == "struct" || first == "class" || first == "union" || first == "enum") {
      if (!TypeDefinition()) Entity(local);
    } else {
      Entity(local);
    }
  }

  void Namespace(bool local) {
    const bool is_inline = Peek() == "inline";
    if (is_inline) ++at_;
    Expect("namespace");
    std::vector<std::string> parts;
    while (IsIdentifier(Peek()) || Peek() == "::") {
      if (IsIdentifier(Peek())) parts.push_back(Peek());
      ++at_;
    }
    if (Peek() == "=") {
      SkipStatement();  // An alias.
      return;
    }
    Expect("{");
    const std::size_t depth = scope_.size();
    if (!is_inline) scope_.insert(scope_.end(), parts.begin(), parts.end());
    namespaces_.insert(ScopeName());
    Scope(local || parts.empty(), false);
    scope_.resize(depth);
  }

  void Using() {
    Expect("using");
    if (Peek() == "namespace") {
      ++at_;
      std::string nominated;
      while (!AtEnd() && Peek() != ";") nominated += Peek(), ++at_;
      Expect(";");
      directives_.push_back({ScopeName(), nominated});
      return;
    }
    if (Peek() == "enum") {
      SkipStatement();
      return;
    }
    if (!IsIdentifier(Peek()) || Peek(1) != "=") {
      // A using-declaration: the name is found here from now on, in this file and those after it.
      std::string last;
      int line = Line();
      while (!AtEnd() && Peek() != ";") {
        if (IsIdentifier(Peek())) last = Peek(), line = Line();
        ++at_;
      }
      Expect(";");
      if (!last.empty()) Record(last, line, false);
      return;
    }
    const int line = Line();
    std::string name = Peek();
    SkipStatement();
    // An alias of a file's own belongs to that file even in a named namespace.
    Record(name, line, true);
  }

  void Typedef() {
    Expect("typedef");
    std::string last;
    int line = Line();
    while (!AtEnd() && Peek() != ";") {
      if (Peek() == "(" || Peek() == "[" || Peek() == "{") {
        Fail("a typedef that this reader cannot follow; write it as using");
      }
      if (IsIdentifier(Peek())) {
        last = Peek();
        line = Line();
      }
      ++at_;
    }
    Expect(";");
    Record(last, line, true);
  }

  // A class, union or enumeration with a name, defined or declared; false, with nothing read, for
  // an elaborated type that begins a declaration of something else.
  bool TypeDefinition() {
    const std::size_t start = at_;
    const bool is_enum = Peek() == "enum";
    ++at_;
    bool scoped = false;
    if (is_enum && (Peek() == "class" || Peek() == "struct")) {
      scoped = true;
      ++at_;
    }
    while (Peek() == "[" && Peek(1) == "[") SkipGroup();
    if (Peek() == "alignas") {
      ++at_;
      SkipGroup();
    }
    if (!IsIdentifier(Peek())) {
      at_ = start;
      return false;
    }
    const int line = Line();
    const std::string name = Peek();
    ++at_;
    if (Peek() == "final") ++at_;
    if (Peek() == ";") {
      ++at_;
      Record(name, line, true);
      return true;
    }
    if (Peek() != "{" && Peek() != ":") {
      at_ = start;
      return false;
    }
    // The base classes or the underlying type, then the body.
    while (!AtEnd() && Peek() != "{") {
      if (Peek() == "(" || Peek() == "[") {
        SkipGroup();
      } else if (Peek() == ";") {
        ++at_;  // An opaque enumeration.
        Record(name, line, true);
        return true;
      } else {
        ++at_;
      }
    }
    Record(name, line, true);
    if (is_enum && !scoped) {
      Enumerators();
    } else {
      SkipGroup();
    }
    if (Peek() != ";") Fail("a declarator after the definition of " + name);
    ++at_;
    return true;
  }

  // The enumerators of an unscoped enumeration are names of the scope around it.
  void Enumerators() {
    Expect("{");
    bool expecting_name = true;
    while (!AtEnd() && Peek() != "}") {
      if (Peek() == "(" || Peek() == "[" || Peek() == "{") {
        SkipGroup();
        continue;
      }
      if (expecting_name && IsIdentifier(Peek())) Record(Peek(), Line(), true);
      expecting_name = Peek() == ",";
      ++at_;
    }
    Expect("}");
  }

  // A function or variable.
  void Entity(bool local) {
    bool is_static = false, is_const = false, is_extern = false, is_inline = false;
    std::string previous, before_previous;
    int name_line = Line();
    int angles = 0;
    while (true) {
      if (AtEnd()) Fail("a declaration that does not end");
      const std::string& t = Peek();
      if (t == "[" && Peek(1) == "[") {
        SkipGroup();
        continue;
      }
      if (angles == 0 && (t == "(" || t == "=" || t == "{" || t == ";" || t == "[")) break;
      if (t == "operator") {
        // Operators are picked by the types of their operands, not by a name.
        SkipDeclaration();
        return;
      }
      if (t == "(" || t == "[" || t == "{") {
        SkipGroup();
        before_previous = previous;
        previous = ")";
        continue;
      }
      if (t == ")" || t == "]" || t == "}") Fail("a bracket closed by " + t);
      if (t == "<") ++angles;
      if (t == ">" && angles > 0) --angles;
      if (angles == 0) {
        is_static = is_static || t == "static";
        // const makes a variable local to its file when it holds for the variable itself, not
        // for what the variable points to.
        if (t == "const" || t == "constexpr") is_const = true;
        if (t == "*" || t == "&") is_const = false;
        is_extern = is_extern || t == "extern";
        is_inline = is_inline || t == "inline";
      }
      before_previous = previous;
      previous = t;
      name_line = Line();
      ++at_;
    }
    const std::string stop = Peek();
    if (!IsIdentifier(previous) || IsKeyword(previous)) {
      Fail("a declaration whose name this reader cannot find");
    }
    const bool qualified = before_previous == "::";
    if (stop == "(") {
      FunctionRest();
      if (!qualified) Record(previous, name_line, local || is_static).function = true;
      return;
    }
    SkipStatement();
    if (!qualified) {
      const bool constant = is_const && !is_extern && !is_inline;
      Definition& variable = Record(previous, name_line, local || is_static || constant);
      variable.constant = constant && !local && !is_static;
      variable.declared_extern = is_extern;
    }
  }

  // From a function's parameters past its body, or past the ; of a declaration.
  void FunctionRest() {
    SkipGroup();
    bool initializers = false;
    previous_.clear();
    while (true) {
      if (AtEnd()) Fail("a function that does not end");
      const std::string& t = Peek();
      if (t == ";") {
        ++at_;
        return;
      }
      if (t == "=") {  // = default or = delete
        SkipStatement();
        return;
      }
      if (t == ":") {
        initializers = true;
        ++at_;
        continue;
      }
      if (t == "{") {
        if (initializers && IsIdentifier(previous_)) {
          // A member initialised with braces; the body follows the last of them.
          SkipGroup();
          previous_ = "}";
          if (Peek() == ",") {
            ++at_;
            previous_ = ",";
            continue;
          }
          if (Peek() == "{") {
            SkipGroup();
            previous_.clear();
            return;
          }
          continue;
        }
        SkipGroup();
        previous_.clear();
        return;
      }
      if (t == "(" || t == "[") {
        SkipGroup();
        previous_ = ")";
        continue;
      }
      previous_ = t;
      ++at_;
    }
  }

  // Past a declaration whose names do not matter: to its ; or past the body of a function.
  void SkipDeclaration() {
    while (!AtEnd()) {
      if (Peek() == ";") {
        ++at_;
        return;
      }
      if (Peek() == "(") {
        SkipGroup();
        if (Peek() == "{" || Peek() == "const" || Peek() == "noexcept" || Peek() == "-" ||
            Peek() == ";" || Peek() == "=") {
          FunctionRestAfterParameters();
          return;
        }
        continue;
      }
      if (Peek() == "[" || Peek() == "{") {
        SkipGroup();
        continue;
      }
      ++at_;
    }
    Fail("a declaration that does not end");
  }

  void FunctionRestAfterParameters() {
    while (!AtEnd()) {
      if (Peek() == ";") {
        ++at_;
        return;
      }
      if (Peek() == "=") {
        SkipStatement();
        return;
      }
      if (Peek() == "{") {
        SkipGroup();
        return;
      }
      if (Peek() == "(" || Peek() == "[") {
        SkipGroup();
        continue;
      }
      ++at_;
    }
    Fail("a function that does not end");
  }

  std::string file_;
  std::vector<Token> tokens_;
  std::size_t at_ = 0;
  std::string previous_;
  std::vector<std::string> scope_;
  std::vector<Definition> found_;
  std::vector<Directive> directives_;
  std::set<std::string> namespaces_;
};

std::string Parent(const std::string& scope) {
  const std::size_t last = scope.rfind("::");
  return last == std::string::npos ? "" : scope.substr(0, last);
}

// The namespace that a using-directive in `scope` nominates, among those that the files open; ""
// for one that they do not, such as the standard library's.
std::string Resolve(const Directive& directive, const std::set<std::string>& namespaces) {
  std::string name = directive.nominated;
  if (name.starts_with("::")) {
    name = name.substr(2);
    return namespaces.contains(name) ? name : "";
  }
  for (std::string at = directive.scope;; at = Parent(at)) {
    const std::string candidate = at.empty() ? name : at + "::" + name;
    if (namespaces.contains(candidate)) return candidate;
    if (at.empty()) return "";
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files, headers;
  bool list = false;
  std::vector<std::string>* into = &files;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--list") {
      list = true;
    } else if (argument == "--headers") {
      into = &headers;
    } else {
      into->push_back(argument);
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "Usage: local_names [--list] FILE... [--headers HEADER...]\n");
    return 2;
  }
  std::map<std::string, std::vector<Definition>> by_name;
  std::vector<Directive> directives;
  std::set<std::string> namespaces, opened_by_files;
  try {
    auto read = [&](const std::string& file, bool header) {
      FileNames names = Reader(file, Tokenize(file, ReadFile(file))).Read();
      directives.insert(directives.end(), names.directives.begin(), names.directives.end());
      if (!header) opened_by_files.insert(names.namespaces.begin(), names.namespaces.end());
      namespaces.merge(names.namespaces);
      for (Definition& found : names.definitions) {
        // What a header declares, every file that includes it sees.
        if (header) found.local = false;
        if (list) {
          std::printf("%s %s:%d %s\n", found.name.c_str(), found.file.c_str(), found.line,
                      found.local ? "local" : "shared");
          if (!found.scope.empty()) std::printf("  in %s\n", found.scope.c_str());
        }
        by_name[found.name].push_back(std::move(found));
      }
    };
    for (const std::string& file : files) read(file, false);
    for (const std::string& header : headers) read(header, true);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "local_names: %s\n", error.what());
    return 2;
  }
  // Where a namespace's names are found: in it, and wherever a directive nominates it.
  std::map<std::string, std::set<std::string>> seen_in;
  const auto visible = [&](const std::string& scope) -> const std::set<std::string>& {
    auto [at, added] = seen_in.try_emplace(scope, std::set<std::string>{scope});
    if (!added) return at->second;
    for (bool grew = true; grew;) {
      grew = false;
      for (const Directive& directive : directives) {
        const std::string nominated = Resolve(directive, namespaces);
        if (!nominated.empty() && at->second.contains(nominated)) {
          grew |= at->second.insert(directive.scope).second;
        }
      }
    }
    return at->second;
  };
  // Two definitions meet where one of them is found by a name that the other's file uses: in a
  // namespace they share, or, for two functions of which one is of the global namespace, in the
  // namespace of the other where a file of the unit opens it: a call there whose arguments have a
  // type of the global namespace finds the global function too, by argument-dependent lookup.
  const auto meet = [&](const Definition& one, const Definition& other) {
    const std::set<std::string>& here = visible(one.scope);
    const std::set<std::string>& there = visible(other.scope);
    for (const std::string& scope : here) {
      if (there.contains(scope)) return true;
    }
    if (!one.function || !other.function) return false;
    return (here.contains("") && opened_by_files.contains(other.scope)) ||
           (there.contains("") && opened_by_files.contains(one.scope));
  };
  int clashes = 0;
  for (const auto& [name, definitions] : by_name) {
    // A name is free to be overloaded within its file, and by the files that share it through a
    // header; a name of a file's own may not be defined by another.
    bool declared_extern = false;
    for (const Definition& one : definitions) declared_extern |= one.declared_extern;
    const auto is_local = [&](const Definition& one) {
      return one.local && !(one.constant && declared_extern);
    };
    bool clash = false;
    for (const Definition& one : definitions) {
      if (!is_local(one)) continue;
      for (const Definition& other : definitions) {
        clash = clash || (other.file != one.file && meet(one, other));
      }
    }
    if (!clash) continue;
    ++clashes;
    std::fprintf(stderr, "%s is defined in more than one file, and kept to itself by one:\n",
                 name.c_str());
    for (const Definition& one : definitions) {
      std::fprintf(stderr, "  %s:%d%s\n", one.file.c_str(), one.line,
                   is_local(one) ? "" : " (seen by other files)");
    }
  }
  if (clashes > 0) {
    std::fprintf(stderr,
                 "These files are compiled as one unit, where each sees the names that the files "
                 "before it keep to themselves. Give each of these a name of its own in all but "
                 "one file.\n");
    return 1;
  }
  return 0;
}
