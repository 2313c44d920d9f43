// Players declaring numbers, attributes, races and card names.
#include <algorithm>

#include "card_database.h"
#include "choices.h"
#include "constant_names.h"
#include "log.h"

using namespace engine;

namespace {

template <class Bits>
Bits AnnounceBits(Player player, int count, Bits allowed) {
  std::vector<Option> options;
  for (std::uint32_t rest = allowed; rest != 0; rest &= rest - 1) {
    options.push_back({.value = rest & -rest});
  }
  Bits declared = {};
  for (int pick : Ask({Question::Kind::Value, player, options, count, count})) {
    declared |= static_cast<Bits>(options[pick].value);
  }
  if (game().logging) Log(player, " declares ", NameOf(declared));
  return declared;
}

// Any that would be a change for at least one of the cards.
template <class Bits>
Bits AnnounceAnother(const Group& cards, Player player, Bits (Card::*read)() const, Bits all) {
  Bits allowed = cards.empty() ? all : Bits{};
  for (Card card : cards) {
    Bits held = (card.*read)();
    allowed |= (held & (held - 1)) != 0 ? all : all & ~held;
  }
  return AnnounceBits(player, 1, allowed);
}

Passcode NameBorneBy(const PrintedData& card) { return card.alias ? card.alias : card.code; }

bool PassesFilter(const PrintedData& card, const std::vector<std::int64_t>& postfix) {
  std::vector<std::int64_t> stack;
  auto pop = [&stack] {
    if (stack.empty()) ThrowScriptError("a card-name filter lacks an operand");
    std::int64_t top = stack.back();
    stack.pop_back();
    return top;
  };
  for (std::int64_t item : postfix) {
    if (item == OPCODE_ISTYPE) {
      item = (card.type & pop()) != 0;
    } else if (item == OPCODE_ISCODE) {
      item = NameBorneBy(card) == pop();
    } else if (item == OPCODE_ISSETCARD) {
      auto wanted = static_cast<Archetype>(pop());
      item = std::ranges::any_of(card.setcodes, [=](auto held) { return BelongsTo(held, wanted); });
    } else if (item == OPCODE_NOT) {
      item = !pop();
    } else if (item == OPCODE_AND) {
      bool second = pop();
      item = pop() && second;
    }
    stack.push_back(item);
  }
  return postfix.empty() || pop();
}

// A name that a declaration with the filter offers: a token's is never one.
bool IsOfferedName(const PrintedData& card, const std::vector<std::int64_t>& postfix) {
  return !(card.type & TYPE_TOKEN) && PassesFilter(card, postfix);
}

}  // namespace

int Duel::AnnounceNumber(Player player, const std::vector<int>& numbers) {
  if (numbers.empty()) ThrowScriptError("there is no number to declare");
  std::vector<Option> options;
  for (int number : numbers) options.push_back({.value = number});
  int number = numbers[AskOne(Question::Kind::Value, player, std::move(options))];
  Log(player, " declares ", number);
  return number;
}

int Duel::AnnounceNumberRange(Player player, int min, int max, const std::vector<int>& except) {
  std::vector<int> numbers;
  for (int number = min; number <= max; ++number) {
    if (!Contains(except, number)) numbers.push_back(number);
  }
  return AnnounceNumber(player, numbers);
}

int Duel::AnnounceLevel(Player player, int min, int max, const std::vector<int>& except) {
  return AnnounceNumberRange(player, min, max, except);
}

Attribute Duel::AnnounceAttribute(Player player, int count, Attribute allowed) {
  return AnnounceBits(player, count, allowed & ATTRIBUTE_ALL);
}

Race Duel::AnnounceRace(Player player, int count, Race allowed) {
  return AnnounceBits(player, count, allowed & RACE_ALL);
}

Attribute Duel::AnnounceAnotherAttribute(const Group& cards, Player player) {
  Hint(HINT_SELECTMSG, player, HINTMSG_ATTRIBUTE);
  return AnnounceAnother(cards, player, &Card::GetAttribute, ATTRIBUTE_ALL);
}

Race Duel::AnnounceAnotherRace(const Group& cards, Player player) {
  Hint(HINT_SELECTMSG, player, HINTMSG_RACE);
  return AnnounceAnother(cards, player, &Card::GetRace, RACE_ALL);
}

bool Duel::CanAnnounceCard(const std::vector<std::int64_t>& postfix_filter) {
  const auto offered = [&](const PrintedData& printed) {
    return IsOfferedName(printed, postfix_filter);
  };
  return std::ranges::any_of(game().cards,
                             [&](const CardState& card) { return offered(card.printed); }) ||
         !game().database.NamesPassing(postfix_filter, offered)->empty();
}

// An option whose name is borne by a card of this duel carries that card, the first of them. The
// names of the printed data that pass a filter are kept by the data, and the question takes them
// from there, so that a declaration costs what the duel's cards do and not what the rows of the
// data do. Asking for a name that none can answer is the card's fault: its probe asks
// CanAnnounceCard.
Passcode Duel::AnnounceCard(Player player, const std::vector<std::int64_t>& postfix_filter) {
  const auto offered = [&](const PrintedData& printed) {
    return IsOfferedName(printed, postfix_filter);
  };
  std::vector<Option> carried;
  for (CardState& card : game().cards) {
    if (offered(card.printed))
      carried.push_back({.card = Card(&card), .value = NameBorneBy(card.printed)});
  }
  std::ranges::stable_sort(carried, {}, &Option::value);
  carried.erase(std::ranges::unique(carried, {}, &Option::value).begin(), carried.end());
  Question question{.kind = Question::Kind::Value,
                    .player = player,
                    .options = std::move(carried),
                    .names = game().database.NamesPassing(postfix_filter, offered)};
  if (question.options.empty() && question.names->empty()) {
    ThrowScriptError("no card name passes the filter");
  }
  const auto code = static_cast<Passcode>(question.At(Ask(question)[0]).value);
  Log(player, " declares the name ", code);
  return code;
}
