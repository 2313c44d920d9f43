/*
 * Builds one-line text for a card or a group from pieces that start with their own comma, so a
 * piece that does not apply can be left out without upsetting the rest. Values become constant
 * names by a search in the tables below. The card form and the group form share one opening, which
 * leaves its brace open: CardToString goes on to add type, stats and markers, while ToString
 * closes it at once for each card.
 */
#include "debug_utility.h"

#include "auxiliary.h"

namespace {

// A value beside its constant's name, with the quotation marks already in the text, so that a
// lookup result goes into the output as it is.
struct Named {
  std::uint64_t value;
  const char* quoted;
};

// The # operator takes the argument as written, so NAMED(LOCATION_DECK) holds "LOCATION_DECK" in
// quotes and a renamed constant renames its output too.
#define NAMED(constant) \
  Named { constant, "\"" #constant "\"" }
constexpr Named kLocationNames[] = {
    NAMED(LOCATION_DECK),  NAMED(LOCATION_HAND),  NAMED(LOCATION_MZONE),
    NAMED(LOCATION_SZONE), NAMED(LOCATION_GRAVE), NAMED(LOCATION_REMOVED),
    NAMED(LOCATION_EXTRA), NAMED(LOCATION_FZONE), NAMED(LOCATION_PZONE)};
constexpr Named kPositionNames[] = {NAMED(POS_FACEUP),          NAMED(POS_FACEUP_ATTACK),
                                    NAMED(POS_FACEUP_DEFENSE),  NAMED(POS_FACEDOWN),
                                    NAMED(POS_FACEDOWN_ATTACK), NAMED(POS_FACEDOWN_DEFENSE),
                                    NAMED(POS_ATTACK),          NAMED(POS_DEFENSE)};
constexpr Named kTypeNames[] = {
    NAMED(TYPE_MONSTER),    NAMED(TYPE_SPELL),  NAMED(TYPE_TRAP),    NAMED(TYPE_NORMAL),
    NAMED(TYPE_EFFECT),     NAMED(TYPE_FUSION), NAMED(TYPE_RITUAL),  NAMED(TYPE_TRAPMONSTER),
    NAMED(TYPE_SPIRIT),     NAMED(TYPE_UNION),  NAMED(TYPE_GEMINI),  NAMED(TYPE_TUNER),
    NAMED(TYPE_SYNCHRO),    NAMED(TYPE_TOKEN),  NAMED(TYPE_MAXIMUM), NAMED(TYPE_QUICKPLAY),
    NAMED(TYPE_CONTINUOUS), NAMED(TYPE_EQUIP),  NAMED(TYPE_FIELD),   NAMED(TYPE_COUNTER),
    NAMED(TYPE_FLIP),       NAMED(TYPE_TOON),   NAMED(TYPE_XYZ),     NAMED(TYPE_PENDULUM),
    NAMED(TYPE_SPSUMMON),   NAMED(TYPE_LINK),   NAMED(TYPE_SKILL),   NAMED(TYPE_ACTION),
    NAMED(TYPE_PLUS),       NAMED(TYPE_MINUS),  NAMED(TYPE_ARMOR)};
constexpr Named kAttributeNames[] = {
    NAMED(ATTRIBUTE_EARTH), NAMED(ATTRIBUTE_WATER), NAMED(ATTRIBUTE_FIRE),  NAMED(ATTRIBUTE_WIND),
    NAMED(ATTRIBUTE_LIGHT), NAMED(ATTRIBUTE_DARK),  NAMED(ATTRIBUTE_DIVINE)};
constexpr Named kRaceNames[] = {
    NAMED(RACE_WARRIOR),  NAMED(RACE_SPELLCASTER), NAMED(RACE_FAIRY),      NAMED(RACE_FIEND),
    NAMED(RACE_ZOMBIE),   NAMED(RACE_MACHINE),     NAMED(RACE_AQUA),       NAMED(RACE_PYRO),
    NAMED(RACE_ROCK),     NAMED(RACE_WINGEDBEAST), NAMED(RACE_PLANT),      NAMED(RACE_INSECT),
    NAMED(RACE_THUNDER),  NAMED(RACE_DRAGON),      NAMED(RACE_BEAST),      NAMED(RACE_BEASTWARRIOR),
    NAMED(RACE_DINOSAUR), NAMED(RACE_FISH),        NAMED(RACE_SEASERPENT), NAMED(RACE_REPTILE),
    NAMED(RACE_PSYCHIC),  NAMED(RACE_DIVINE),      NAMED(RACE_CREATORGOD), NAMED(RACE_WYRM),
    NAMED(RACE_CYBERSE),  NAMED(RACE_ILLUSION)};
constexpr Named kMarkerNames[] = {NAMED(LINK_MARKER_BOTTOM_LEFT),  NAMED(LINK_MARKER_BOTTOM),
                                  NAMED(LINK_MARKER_BOTTOM_RIGHT), NAMED(LINK_MARKER_LEFT),
                                  NAMED(LINK_MARKER_RIGHT),        NAMED(LINK_MARKER_TOP_LEFT),
                                  NAMED(LINK_MARKER_TOP),          NAMED(LINK_MARKER_TOP_RIGHT)};
#undef NAMED

// Compares whole values, not bits, and the first match wins. A combined value is found only if it
// has a row of its own; otherwise the result is null, which callers must test.
const char* QuotedName(std::span<const Named> names, std::uint64_t value) {
  for (const Named& named : names) {
    if (named.value == value) return named.quoted;
  }
  return nullptr;
}

// The leading comma means that an entry can only follow a first field that was written without
// one.
std::string Entry(const std::string& key, const std::string& value) {
  return ", \"" + key + "\": " + value;
}

std::string Entry(const std::string& key, int number) { return Entry(key, std::to_string(number)); }

// A value without a name keeps its key and prints a bare nil, unlike the lists of BitsEntry, which
// skip it.
std::string NameEntry(const std::string& key, std::span<const Named> names, std::uint64_t value) {
  const char* name = QuotedName(names, value);
  return Entry(key, name ? name : "nil");
}

void AppendItem(std::string& items, const std::string& item) {
  if (!items.empty()) items += ", ";
  items += item;
}

// Zero drops the key altogether. Otherwise each bit is looked up alone, and bits without a name
// are passed over, so a value made only of such bits still prints its key with an empty list.
std::string BitsEntry(const std::string& key, std::span<const Named> names, std::uint64_t bits) {
  if (bits == 0) return "";
  std::string items;
  for (std::uint64_t bit : aux::BitSplit(bits)) {
    if (const char* name = QuotedName(names, bit)) AppendItem(items, name);
  }
  return Entry(key, "[ " + items + " ]");
}

// The start of both forms of a card: its names and its place.
std::string OpenCardForm(Card card) {
  Location location = card.GetLocation();
  int sequence = card.GetSequence();
  // The two special zones replace the general location, so that the lookup finds their own rows
  // and the sequence counts within that zone.
  if (card.IsLocation(LOCATION_FZONE)) {
    location = LOCATION_FZONE;
    sequence = 0;
  } else if (card.IsLocation(LOCATION_PZONE)) {
    // The scales lie in zones 0 and 4, or in the separate zones 6 and 7.
    location = LOCATION_PZONE;
    // Gives 0 for the first scale and 1 for the second: 0 and 6 become 0, 4 and 7 become 1.
    sequence = sequence >= 4 && sequence != 6 ? 1 : 0;
  }
  return "{ \"code\": " + std::to_string(card.GetCode()) +
         Entry("original_code", card.GetOriginalCode()) +
         Entry("controller", card.GetControler().Index()) +
         NameEntry("location", kLocationNames, location) +
         NameEntry("position", kPositionNames, card.GetPosition()) + Entry("sequence", sequence);
}

}  // namespace

std::string Debug::CardToString(Card card) {
  std::string text = "Card: " + OpenCardForm(card);
  text += BitsEntry("type", kTypeNames, card.GetType());
  text += BitsEntry("attribute", kAttributeNames, card.GetAttribute());
  text += BitsEntry("race", kRaceNames, card.GetRace());
  if (card.IsMonster()) {
    if (card.HasLevel()) text += Entry("level", card.GetLevel());
    if (card.IsType(TYPE_XYZ)) text += Entry("rank", card.GetRank());
    if (card.IsType(TYPE_LINK)) text += Entry("link_rating", card.GetLink());
  }
  // Needs no test for a Link monster, since a card without markers yields zero and so no entry.
  text += BitsEntry("link_marker", kMarkerNames, card.GetLinkMarker());
  if (card.IsMonster()) {
    text += Entry("attack", card.GetAttack());
    // Link monsters have no DEF, so the key is left out rather than printed with a meaningless
    // number.
    if (!card.IsType(TYPE_LINK)) text += Entry("defense", card.GetDefense());
  }
  return text + " }";
}

// The size is always printed, the list only when there are cards: an empty group gives Group: {
// "size": 0 }.
std::string ToString(const Group& group) {
  std::string text = "Group: { \"size\": " + std::to_string(group.size());
  std::string cards;
  for (Card card : group) AppendItem(cards, OpenCardForm(card) + " }");
  if (!group.empty()) text += Entry("cards", "[ " + cards + " ]");
  return text + " }";
}
