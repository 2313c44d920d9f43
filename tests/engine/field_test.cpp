/*
 * Checks how a card duel engine keeps its field: finding cards by place and filter, counting free
 * zones, placing cards, changing positions and control, equipping, Xyz materials, and the rules
 * applied between actions. Each test builds a Board, places cards on it, and registers effects
 * through the Board or through builders such as SingleEffect and Watcher. The calls on Duel name
 * no board, so a Board has to exist before they are made. Changes to the duel mostly run inside an
 * operation, through Act or Board::Do, and are resolved before the expectations read the state
 * from Duel and from the Card handles. Expectations placed inside an operation see the state
 * before the rules are applied at its end.
 */
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "board.h"
#include "overlay_hosts.h"

namespace {

constexpr Plain kSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
constexpr Plain kFieldSpell = {.type = TYPE_SPELL | TYPE_FIELD};

// The level stays 2 whatever the markers are, so LinkMonster(LINK_MARKER_BOTTOM) has level 2 and a
// single marker. Tests that depend on where a monster points need to set the markers alone.
Plain LinkMonster(LinkMarker markers) {
  return {.type = TYPE_LINK | TYPE_EFFECT, .level = 2, .markers = markers};
}

// Runs the action as the operation of an effect of mine and resolves it before returning. Callers
// rely on this: they capture locals by reference, assign to them inside the action, and read the
// settled state on the next line. The action takes no Call, so a test that needs one, or that acts
// for the opponent, uses Board::Do directly.
void Act(Board& board, std::function<void()> action) {
  board
      .Do(
          me, [action](const Call&) { action(); }, TYPE_MONSTER)
      .Resolve();
}

// Counts the card's own events of a kind in the label of the returned effect.
Effect Counter(Card card, EventCode event) {
  // The label serves as the count, starting from 0, and the operation reaches it through call.e,
  // so the lambda needs no captures. EFFECT_FLAG_SET_AVAILABLE keeps the watcher working while its
  // card is face-down, which the flip test needs because its monster is turned down and up again.
  return Watcher(card, event)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetOperation([](const Call& call) { call.e.SetLabel(call.e.GetLabel() + 1); })
      .Register();
}

// Equips a new Equip Spell that admits Warriors.
Card EquipTo(Board& board, Card monster) {
  // The card starts in the hand, and Duel::Equip brings it to the field. The limit must be
  // registered before that, since it decides whether the monster is admitted. Monsters that the
  // Board places by default pass as Warriors, and a test that wants the limit to fail gives or
  // changes the race.
  Card equip = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Affect(equip, EFFECT_EQUIP_LIMIT, [](Effect, Card c) { return c.IsRace(RACE_WARRIOR); });
  Act(board, [=] { EXPECT_TRUE(Duel::Equip(me, equip, monster)); });
  return equip;
}

// Filters are asked in the order given, each only of the cards that passed those before it, and a
// narrower query leaves the one it was made from as it was.
TEST(Queries, EveryFilterMustPassInTheOrderGiven) {
  Board board;
  const Card low = board.Place(me, LOCATION_HAND, {.type = TYPE_MONSTER, .level = 1});
  const Card dark = board.Place(me, LOCATION_HAND,
                                {.type = TYPE_MONSTER, .attribute = ATTRIBUTE_DARK, .level = 4});
  const Card light = board.Place(me, LOCATION_HAND,
                                 {.type = TYPE_MONSTER, .attribute = ATTRIBUTE_LIGHT, .level = 4});
  const Card spell = board.Place(me, LOCATION_HAND, kSpell);
  std::string asked;
  // Wraps a test so that it first writes its letter to the log. The comma operator appends the
  // letter and then returns the answer of the test, so the log shows which filters were asked, of
  // how many cards, and in what order.
  auto noting = [&asked](char name, Filter test) {
    return [&asked, name, test](Card card) { return asked += name, test(card); };
  };
  const Query monsters = Own(me, LOCATION_HAND).Where(noting('a', &Card::IsMonster));
  // The empty filter in the middle accepts every card and has no letter, so it must leave no trace
  // in the log and must not stop the filters after it.
  const Query narrowed =
      monsters.Where(noting('b', [](Card c) { return c.GetLevel() >= 4; }))
          .Where({})
          .Where(noting('c', [](Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }))
          .Where(noting('d', [](Card) { return true; }));
  EXPECT_EQ(Duel::GetMatchingGroup(narrowed).cards(), std::vector<Card>{dark});
  // The cards are asked about in hand order. The level 1 monster fails at b and gives "ab", the
  // DARK one passes all and gives "abcd", the LIGHT one fails at c and gives "abc", and the spell
  // fails at a and gives "a". This has to be checked before the loop below, because Accepts asks
  // the same filters and lengthens the log.
  EXPECT_EQ(asked, "ababcdabca");
  for (Card card : {low, dark, light, spell}) {
    EXPECT_EQ(narrowed.Accepts(card), card == dark);
    // The low and LIGHT monsters still pass here although the narrowed query refuses them, which
    // shows that adding filters did not reach back into the query it started from.
    EXPECT_EQ(monsters.Accepts(card), card != spell);
  }
}

// A filter answers as its test does through every copy, move and assignment, whether it holds the
// test in place or in a std::function, and an empty one of any kind accepts every card.
TEST(Filters, KeepTheirTestsThroughEveryCopy) {
  Board board;
  const Card low = board.Place(me, LOCATION_HAND, {.type = TYPE_MONSTER, .level = 1});
  const Card spell = board.Place(me, LOCATION_HAND, kSpell);
  // A shared_ptr cannot be copied as plain bytes, and its use count tells at the end whether the
  // filters released each copy they made.
  const auto shared = std::make_shared<int>(1);
  const int wanted = 1;
  std::array<int, 12> levels{};  // a lambda too large to be held in place
  // The value compared lies in the last element and the rest are zero, so a copy that kept only
  // the front of the array would give the wrong answer.
  levels[11] = 1;
  struct Case {
    const char* name;
    Filter filter;
    bool empty, low_passes, spell_passes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", Filter(), true, true, true});
  // The casts pick the pointer type, since a bare nullptr does not say whether a function or a
  // member function is meant. Both must count as empty rather than as a test that would call
  // through null.
  cases.push_back(
      {"null function", Filter(static_cast<bool (*)(Card)>(nullptr)), true, true, true});
  cases.push_back(
      {"null member", Filter(static_cast<bool (Card::*)() const>(nullptr)), true, true, true});
  cases.push_back({"empty std::function", Filter(std::function<bool(Card)>()), true, true, true});
  // The unary plus turns the lambda into a plain function pointer, so this case differs from the
  // lambda objects of the cases below.
  cases.push_back(
      {"function", Filter(+[](Card c) { return c.IsType(TYPE_SPELL); }), false, false, true});
  cases.push_back({"member", Filter(&Card::IsMonster), false, true, false});
  cases.push_back(
      {"small", Filter([wanted](Card c) { return c.GetLevel() == wanted; }), false, true, false});
  cases.push_back({"large", Filter([levels](Card c) { return c.GetLevel() == levels[11]; }), false,
                   true, false});
  cases.push_back({"not plain bytes", Filter([shared](Card c) { return c.GetLevel() == *shared; }),
                   false, true, false});
  cases.push_back(
      {"std::function", Filter(std::function<bool(Card)>(&Card::IsMonster)), false, true, false});
  // Checks three things of one filter: whether it reports itself as empty, and what it answers for
  // a level 1 monster and for a spell. Two cards are needed because a filter that accepts
  // everything would match a single expected true.
  const auto answers = [&](const Case& c, const Filter& filter) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(!filter, c.empty);
    EXPECT_EQ(filter(low), c.low_passes);
    EXPECT_EQ(filter(spell), c.spell_passes);
  };
  for (const Case& c : cases) {
    answers(c, c.filter);
    const Filter copy = c.filter;
    answers(c, copy);
    // The move takes from a local copy, because the cases are const and are still needed for the
    // remaining rounds.
    Filter moved_from = copy;
    const Filter moved = std::move(moved_from);
    answers(c, moved);
    // The target begins as each of the ten cases in turn, so the 100 pairings are covered once by
    // copy and once by move. Among them are an empty filter over a full one, a large test over a
    // small one, and a case over its own kind, where the old content must be released before or as
    // the new one takes its place.
    for (const Case& other : cases) {
      Filter assigned = other.filter;
      assigned = c.filter;
      answers(c, assigned);
      Filter taken = other.filter;
      Filter source = c.filter;
      taken = std::move(source);
      answers(c, taken);
    }
    Filter self = c.filter;
    // Going through a reference makes this a self-assignment that compilers do not warn about. An
    // assignment that destroyed its own content before reading the source would fail here.
    const Filter& same = self;
    self = same;
    answers(c, self);
  }
  // The copies made in the loops are already destroyed, so clearing the cases removes the last
  // filters and leaves the local pointer as the one owner.
  cases.clear();
  EXPECT_EQ(shared.use_count(), 1);  // every copy of the test let go of what it held
}

// A row of zones is searched as a whole or by its parts: a search of a part finds only what lies
// there, and one of the whole row finds every card of it.
TEST(Queries, ARowIsFoundWholeOrByItsParts) {
  Board board;
  const Card main = board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = 1});
  // Sequences 0 to 4 of the monster row are the main zones, and 5 and 6 are the Extra Monster
  // Zones. This card is therefore found by LOCATION_EMZONE and missed by LOCATION_MMZONE.
  const Card extra =
      board.Place(me, LOCATION_MZONE, LinkMonster(LINK_MARKER_BOTTOM), {.sequence = 5});
  const Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.sequence = 2});
  const Card field = board.Place(me, LOCATION_FZONE, kFieldSpell);
  // The lists are compared in order, so they also state that a row is read by rising sequence,
  // with the field zone after the other Spell & Trap Zones and monsters before spells.
  const struct {
    Location places;
    std::vector<Card> found;
  } cases[] = {
      {LOCATION_MZONE, {main, extra}},
      {LOCATION_MMZONE, {main}},
      {LOCATION_EMZONE, {extra}},
      {LOCATION_SZONE, {spell, field}},
      {LOCATION_STZONE, {spell}},
      {LOCATION_FZONE, {field}},
      {LOCATION_MMZONE | LOCATION_FZONE, {main, field}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Duel::GetMatchingGroup(Own(me, c.places)).cards(), c.found) << c.places;
    // The count is asked for separately and has to agree with the group. std::ssize gives a signed
    // size, which avoids comparing signed with unsigned.
    EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, c.places)), std::ssize(c.found)) << c.places;
  }
}

// A search of the zones finds each card where it now lies, in the order of its row, after cards
// move within a row, change sides and leave the field.
TEST(Queries, ASearchOfTheZonesFindsTheCardsWhereTheyNowLie) {
  Board board;
  const Card a = board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = 0});
  const Card b = board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = 1});
  const Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 2});
  const Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.sequence = 4});
  const Card field = board.Place(opponent, LOCATION_FZONE, kFieldSpell);
  const auto found = [](Player player, Location places) {
    return Duel::GetMatchingGroup(Own(player, places)).cards();
  };
  using Found = std::vector<Card>;
  EXPECT_EQ(found(me, LOCATION_ONFIELD), (Found{a, b, spell}));
  EXPECT_EQ(found(opponent, LOCATION_ONFIELD), (Found{theirs, field}));
  Act(board, [=] { EXPECT_TRUE(Duel::MoveSequence(a, 3)); });
  // The first card went from zone 0 to zone 3 and the second stayed in zone 1, so their order is
  // now reversed.
  EXPECT_EQ(found(me, LOCATION_MZONE), (Found{b, a}));
  Act(board, [=] { EXPECT_EQ(Duel::GetControl(theirs, me), 1); });
  Found mine = {a, b, theirs};
  // The zone that the stolen monster lands in is not fixed by this test, so the expected list is
  // sorted by the sequences the cards now report. What is tested is that the search follows the
  // row, wherever the monster went.
  std::ranges::sort(mine, {}, [](Card c) { return c.GetSequence(); });
  EXPECT_EQ(found(me, LOCATION_MZONE), mine);
  EXPECT_EQ(found(opponent, LOCATION_ONFIELD), (Found{field}));
  Act(board, [=] { Duel::SendtoGrave(Group(b) + spell, REASON_EFFECT); });
  std::erase(mine, b);
  EXPECT_EQ(found(me, LOCATION_ONFIELD), mine);
  // My spell has gone to the Graveyard, so the one card left in both rows is the opponent's Field
  // Spell, which counts as part of LOCATION_SZONE.
  EXPECT_EQ(Duel::GetMatchingGroupCount(Both(LOCATION_SZONE)), 1);
  EXPECT_EQ(found(me, LOCATION_GRAVE), (Found{b, spell}));
}

// Groups take the bodies that dropped ones leave behind: a new group starts empty and apart from
// every other, one that is assigned shares the set assigned and lets go of its own, a list handed
// to a group is left empty, and each search makes a group of its own.
TEST(Groups, ANewGroupSharesNothingWithThoseDropped) {
  Board board;
  const Group hand = board.Fill(me, LOCATION_HAND, 3);
  // Each round drops a group that held four cards, three from the hand and one more. If a later
  // group took over such a body without clearing it, the old cards would show in the checks below.
  for (int round = 0; round < 3; ++round) {
    Group dropped = hand.Clone();
    dropped.AddCard(board.Place(me, LOCATION_GRAVE));
  }
  Group fresh;
  Group one(hand[0]);
  EXPECT_TRUE(fresh.empty());
  EXPECT_EQ(one.cards(), std::vector<Card>{hand[0]});

  Group assigned = hand.Clone();
  // Assignment shares the set instead of copying it, so the card added through one handle is seen
  // through the other and both have size 2. Clone is the way to get a separate set.
  assigned = one;
  assigned.AddCard(hand[1]);
  EXPECT_EQ(one.size(), 2);
  const Group& same = assigned;
  // Assigning a group to itself must not let go of the set before taking it again, so both cards
  // have to survive.
  assigned = same;
  EXPECT_EQ(assigned.size(), 2);
  // Assigning an empty group changes what this handle refers to and leaves the shared set alone,
  // which is why the other handle keeps its two cards.
  assigned = fresh;
  EXPECT_TRUE(assigned.empty());
  EXPECT_EQ(one.size(), 2);

  std::vector<Card> list = {hand[2], hand[0]};
  const Group taken(std::move(list));
  EXPECT_TRUE(list.empty());
  // The order of the list is kept: the third card stays in front of the first.
  EXPECT_EQ(taken.cards(), (std::vector<Card>{hand[2], hand[0]}));

  Group first = Duel::GetMatchingGroup(Own(me, LOCATION_HAND));
  // Removing a card from one result must not show in the next search, which still has to find the
  // whole hand of three.
  first.RemoveCard(hand[1]);
  EXPECT_TRUE(Duel::GetMatchingGroup(Own(me, LOCATION_HAND)).Equal(hand));
  EXPECT_EQ(first.size(), 2);
}

TEST(Zones, EachRuleSetHasItsOwnLayout) {
  // The columns hold the expected counts of free zones for me: main monster zones, zones for a
  // Fusion monster and for a Link monster from the Extra Deck, usable monster zones, Pendulum
  // Zones, and Spell & Trap Zones once a scale has been placed.
  struct Case {
    DuelFlag mode;
    int main, fusion, link, usable, pendulum, spells_beside_a_scale;
  };
  // Under MR5 a Fusion monster can go to 5 main zones or 1 Extra Monster Zone, giving 6, while a
  // Link monster with nothing pointing anywhere has just the 1. MR4 holds the Fusion monster to
  // that same 1. MR3 has no Extra Monster Zone, so both get the 5 main zones. The scale uses up
  // one of the five Spell & Trap Zones under MR5 and MR4, leaving 4, but has a zone of its own
  // under MR3.
  for (const Case& c : {Case{DUEL_MODE_MR5, 5, 6, 1, 6, 2, 4},
                        {DUEL_MODE_MR4, 5, 1, 1, 6, 2, 4},
                        {DUEL_MODE_MR3, 5, 5, 5, 5, 2, 5},
                        {DUEL_MODE_SPEED, 3, 3, 3, 3, 0, 3}}) {
    SCOPED_TRACE(c.mode);
    Board board({.mode = c.mode});
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
    Card scale = board.Place(me, LOCATION_HAND, {.type = TYPE_PENDULUM});
    EXPECT_EQ(Duel::GetMZoneCount(me), c.main);
    EXPECT_EQ(Duel::GetLocationCountFromEx(me, {}, fusion), c.fusion);
    EXPECT_EQ(Duel::GetLocationCountFromEx(me, {}, TYPE_LINK), c.link);
    EXPECT_EQ(Duel::GetUsableMZoneCount(me), c.usable);
    EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_PZONE), c.pendulum);
    Act(board, [=] { Duel::MoveToField(scale, me, {.location = LOCATION_PZONE}); });
    // The speed layout has no Pendulum Zones, so the move must not put the card in one, and the
    // three Spell & Trap Zones stay free.
    EXPECT_EQ(scale.IsLocation(LOCATION_PZONE), c.pendulum > 0);
    EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_SZONE), c.spells_beside_a_scale);
  }
}

TEST(Zones, EffectsDisableCapAndBarZones) {
  Board board;
  Card lock = board.Place(opponent, LOCATION_SZONE, kSpell);
  Group mine = board.Fill(me, LOCATION_MZONE, 2);
  // The low 16 bits stand for the side of the effect's controller and the high 16 bits for the
  // other side. The lock belongs to the opponent, so bit 16 + 4 is my zone 4, and the opponent's
  // own zone 4 stays open.
  FieldEffect(lock, LOCATION_SZONE, EFFECT_DISABLE_FIELD)
      .SetOperation([](Effect, Player) { return Zones{1} << (16 + 4); })
      .Register();
  EXPECT_FALSE(Duel::CheckLocation(me, LOCATION_MZONE, 4));
  EXPECT_TRUE(Duel::CheckLocation(opponent, LOCATION_MZONE, 4));
  // The mask 0x15 names zones 0, 2 and 4. My two monsters are counted as leaving, which frees zone
  // 0, zone 2 was free already, and zone 4 is disabled, so 2 remain.
  EXPECT_EQ(Duel::GetMZoneCount(me, mine, {.zones = 0x15}), 2);

  // The mask lists the zones that may be used, so ~0x8 bars zone 3. With zones 0 and 1 held and 4
  // disabled, 2 and 3 are left: one of them for an ordinary placement, and both for a change of
  // control, where the effect allows all zones.
  board.Affect(me, EFFECT_FORCE_MZONE, [](Effect, Player, Player, LocationReason reason) {
    return reason == LOCATION_REASON_CONTROL ? ZONES_ALL : ~Zones{0x8};
  });
  EXPECT_EQ(Duel::GetMZoneCount(me), 1);
  EXPECT_EQ(Duel::GetMZoneCount(me, {}, {.reason = LOCATION_REASON_CONTROL}), 2);

  board.Affect(me, EFFECT_MAX_MZONE, 1);
  // The limit is 1 and two monsters are there, so the result is 1 - 2 = -1. Callers must therefore
  // test for a count above zero and not merely for a nonzero one. With both monsters leaving, the
  // next check gets the full limit of 1.
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_MZONE), -1);
  EXPECT_EQ(Duel::GetMZoneCount(me, mine), 1);

  board.Place(me, LOCATION_SZONE, kSpell);
  board.Affect(me, EFFECT_MAX_SZONE, 2);
  // The limit of 2 less the one spell just placed leaves 1. The limit was put on me alone, so the
  // opponent keeps 4 of 5 zones, the lock holding the fifth.
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_SZONE), 1);
  EXPECT_EQ(Duel::GetLocationCount(opponent, LOCATION_SZONE), 4);
  // A Field Spell takes none of the room that the limit leaves.
  board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_SZONE), 1);
}

// The zones that hold a card are kept as cards come and go, so each way of filling or emptying one
// must show at once, a card that leaves among them.
TEST(Zones, TheFreeZonesFollowEveryCardThatComesOrGoes) {
  Board board;
  Card a = board.Place(me, LOCATION_MZONE), b = board.Place(me, LOCATION_MZONE);
  Card spell = board.Place(me, LOCATION_SZONE, kSpell);
  // Reads the five main monster zones one at a time, so that a wrong zone shows even when the
  // total number of free zones happens to be right.
  const auto open = [](Player player) {
    std::vector<bool> zones;
    for (int sequence = 0; sequence < 5; ++sequence) {
      zones.push_back(Duel::CheckLocation(player, LOCATION_MZONE, sequence));
    }
    return zones;
  };
  using Open = std::vector<bool>;
  EXPECT_EQ(open(me), (Open{false, false, true, true, true}));
  // A card given as leaving has its zone counted as free although it is still there: three open
  // zones and its own make 4.
  EXPECT_EQ(Duel::GetMZoneCount(me, b), 4);
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_SZONE), 4);
  Act(board, [=] {
    EXPECT_TRUE(Duel::MoveSequence(b, 3));
    EXPECT_TRUE(Duel::SwapSequence(a, b));
  });
  // The move takes b from zone 1 to zone 3, and the swap then exchanges it with a in zone 0. Zones
  // 0 and 3 end up held, and zone 1 must be open again.
  EXPECT_EQ(open(me), (Open{false, true, true, false, true}));
  Act(board, [=] { EXPECT_EQ(Duel::GetControl(a, opponent), 1); });
  EXPECT_EQ(open(me), (Open{false, true, true, true, true}));
  EXPECT_EQ(Duel::GetMZoneCount(opponent), 4);
  Act(board, [=] { Duel::SendtoGrave(Group(b) + spell, REASON_EFFECT); });
  EXPECT_EQ(Duel::GetMZoneCount(me), 5);
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_SZONE), 5);
}

// The opponent's monsters in the Extra Monster Zones hold them for both players, until they are
// among the cards that would leave; then only a zone that a Link monster points to is left.
TEST(Zones, AMonsterFromTheExtraDeckFindsOnlyTheZonesLeftOpenToIt) {
  Board board;
  Card left = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 5});
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 6});
  Card mine = board.Place(me, LOCATION_MZONE);
  EXPECT_EQ(Duel::GetLocationCountFromEx(me, {}, TYPE_LINK), 0);
  // Letting my own monster go frees a main zone, but a Link monster cannot use one that no Link
  // monster points to, so the count stays 0.
  EXPECT_EQ(Duel::GetLocationCountFromEx(me, mine, TYPE_LINK), 0);
  EXPECT_EQ(Duel::GetLocationCountFromEx(me, left, TYPE_LINK), 1);
  // The opponent's monster opens one Extra Monster Zone, and the main zone freed beside it adds
  // nothing for a Link monster.
  EXPECT_EQ(Duel::GetLocationCountFromEx(me, Group(left) + mine, TYPE_LINK), 1);
  EXPECT_FALSE(Duel::CheckLocation(me, LOCATION_MZONE, 6));
  // The left marker of a monster in zone 2 points to zone 1, which is empty, while my other
  // monster lies in zone 0. That gives the single open zone.
  board.Place(me, LOCATION_MZONE, LinkMonster(LINK_MARKER_LEFT), {.sequence = 2});
  EXPECT_EQ(Duel::GetLocationCountFromEx(me, {}, TYPE_LINK), 1);
}

TEST(Links, MarkersAndColumnsAreMirroredForTheOpponent) {
  Board board;
  Card link = board.Place(opponent, LOCATION_MZONE,
                          LinkMonster(LINK_MARKER_TOP_LEFT | LINK_MARKER_BOTTOM), {.sequence = 5});
  Card pointed = board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = 4});
  Card facing = board.Place(me, LOCATION_SZONE, kSpell, {.sequence = 3});
  // The opponent's zone 5 stands above their column 1, which is my column 3. Their top left is one
  // column further, my zone 4, and their bottom is their own zone 1. Seen from me, my zones are
  // the low bits and theirs start at bit 16.
  EXPECT_EQ(link.GetLinkedZone(me), Zones{1} << 4 | Zones{1} << (16 + 1));
  EXPECT_TRUE(link.GetLinkedGroup().Equal(pointed));
  EXPECT_TRUE(pointed.IsLinked());
  EXPECT_EQ(aux::GetMMZonesPointedTo(me), Zones{0x10});
  EXPECT_TRUE(link.GetColumnGroup().Equal(facing));
  // Widening the column by one on one side takes in my zone 4 as well, and so the monster there.
  // The Link monster is already in the plain column.
  EXPECT_TRUE(facing.GetColumnGroup(0, 1).Equal(Group::FromCards({link, pointed})));
  // Columns of the main zones mirror as 4 minus the sequence, so the opponent's zone 1 faces my
  // zone 3.
  EXPECT_TRUE(facing.IsColumn(1, opponent, LOCATION_SZONE));
  // The Extra Monster Zones are shared: the opponent's sequence 5 is my sequence 6, so it is taken
  // for me too.
  EXPECT_FALSE(Duel::CheckLocation(me, LOCATION_MZONE, 6));
}

TEST(Links, TheSecondExtraMonsterZoneNeedsAnExtraLink) {
  Board board;
  // Zone 5 lies above column 1 and zone 6 above column 3. The first monster points down to zone 2
  // and the bridge in zone 2 points up to both, so a monster in zone 6 with a bottom left marker
  // closes the chain.
  Card first =
      board.Place(me, LOCATION_MZONE, LinkMonster(LINK_MARKER_BOTTOM_RIGHT), {.sequence = 5});
  Card bridge =
      board.Place(me, LOCATION_MZONE, LinkMonster(LINK_MARKER_TOP_LEFT | LINK_MARKER_TOP_RIGHT),
                  {.sequence = 2});
  Card joins = board.Place(me, LOCATION_EXTRA, LinkMonster(LINK_MARKER_BOTTOM_LEFT));
  Card stray = board.Place(me, LOCATION_EXTRA, LinkMonster(LINK_MARKER_BOTTOM));
  EXPECT_EQ(Duel::GetLocationCountFromEx(me, {}, stray), 0);
  EXPECT_EQ(Duel::GetLocationCountFromEx(me, first, stray), 1);
  // With the bridge gone the chain cannot be closed even by the monster that has the right marker.
  EXPECT_EQ(Duel::GetLocationCountFromEx(me, bridge, joins, {.zones = ZONES_EMZ}), 0);
  EXPECT_FALSE(first.IsExtraLinked());
  board.SummonByEffect(joins, {.ignore_revive_limit = true}).Resolve();
  EXPECT_EQ(joins.GetSequence(), 6);
  EXPECT_TRUE(first.IsExtraLinked());
  EXPECT_EQ(bridge.GetMutualLinkedGroupCount(), 2);
}

TEST(Placing, AFieldSpellReplacesItsOwnSidesAndUnderOldRulesBoth) {
  for (DuelFlag mode : {DUEL_MODE_MR5, DUEL_MODE_MR2}) {
    Board board({.mode = mode});
    Card mine = board.Place(me, LOCATION_FZONE, kFieldSpell);
    Card theirs = board.Place(opponent, LOCATION_FZONE, kFieldSpell, {.position = POS_FACEDOWN});
    Card next = board.Place(me, LOCATION_DECK, kFieldSpell);
    Act(board, [=] {
      // The opponent's card begins face-down and is turned up in the same operation, so that it is
      // an active Field Spell when mine is placed. The old rules then remove it together with my
      // earlier one, while the newer rules touch my side alone.
      Duel::ChangePosition(theirs, POS_FACEUP);
      Duel::PlaceFieldSpell(next, me);
    });
    EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(next.IsLocation(LOCATION_FZONE));
    EXPECT_EQ(theirs.IsOnField(), mode == DUEL_MODE_MR5);
  }
}

TEST(Placing, SettingObeysLocksAndTurnsAMonsterIntoASpell) {
  Board board;
  Card toy = board.Place(me, LOCATION_HAND);
  Card trap = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  EXPECT_FALSE(toy.IsSSetable());
  // The value of the effect is the type that the monster takes when Set in a Spell & Trap Zone,
  // which is why GetType gives TYPE_SPELL afterwards.
  board.Affect(toy, EFFECT_MONSTER_SSET, TYPE_SPELL);
  Act(board, [=] { EXPECT_EQ(Duel::SSet(me, toy), 1); });
  EXPECT_EQ(toy.GetType(), TYPE_SPELL);
  EXPECT_TRUE(toy.IsFacedown() && toy.IsStatus(STATUS_SET_TURN));
  // A monster Set as a spell is shown to the opponent, who could not otherwise tell what was put
  // down.
  EXPECT_TRUE(board.WasShown(toy, opponent) && !board.WasShown(toy, me));
  EXPECT_TRUE(board.CanSet(trap));
  board.Affect(me, EFFECT_CANNOT_SSET);
  EXPECT_FALSE(board.CanSet(trap));
}

TEST(Placing, ABanishedMonsterReturnsToItsZoneOrAnotherOrIsLost) {
  // With 0 newcomers the zone it left, number 1, is free and it returns there. Two newcomers fill
  // zones 0 and 1, so it takes zone 2. Five leave no room, and it goes to the Graveyard.
  for (int newcomers : {0, 2, 5}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, Plain{}, {POS_FACEUP_DEFENSE, 1});
    Act(board, [=] {
      // This has to run inside an operation, because it passes on the reason effect of the moment.
      // The return happens in the End Phase that EndTurn brings about below.
      aux::RemoveUntil(card, REASON_EFFECT, {Duel::GetReasonEffect(), me}, {.flag = 1234});
    });
    ASSERT_TRUE(card.IsLocation(LOCATION_REMOVED));
    board.Fill(me, LOCATION_MZONE, newcomers);
    board.EndTurn().Resolve();
    EXPECT_EQ(card.GetLocation(), newcomers == 5 ? LOCATION_GRAVE : LOCATION_MZONE);
    if (newcomers == 5) continue;
    EXPECT_EQ(card.GetSequence(), newcomers == 0 ? 1 : 2);
    EXPECT_EQ(card.GetPosition(), POS_FACEUP_DEFENSE);
  }
}

TEST(Placing, ChangingZonesKeepsWhatTheCardsHave) {
  Board board;
  Card a = board.Place(me, LOCATION_MZONE), b = board.Place(me, LOCATION_MZONE);
  Card equip = EquipTo(board, a);
  // In zone 0 its one neighbour is zone 1, which the other monster holds.
  EXPECT_FALSE(a.CheckAdjacent());
  Act(board, [=] {
    // A move to a held zone is refused, but a swap is allowed. After the swap it is in zone 1 with
    // zone 0 held, so zone 2 is the one place the adjacent move can take it. The equip must follow
    // through both steps.
    EXPECT_FALSE(Duel::MoveSequence(a, 1));
    EXPECT_TRUE(Duel::SwapSequence(a, b));
    a.MoveAdjacent(me);
  });
  EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_MZONE, 0), b);
  EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_MZONE, 2), a);
  EXPECT_EQ(equip.GetEquipTarget(), a);
}

TEST(Positions, TurningFaceDownForgetsAndFlippingRaisesItsEvent) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE);
  Card equip = EquipTo(board, card);
  Effect flips = Counter(card, EVENT_FLIP);
  card.RegisterFlagEffect(1234, RESET_EVENT | RESETS_STANDARD);
  Act(board, [=] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); });
  EXPECT_FALSE(card.HasFlagEffect(1234));
  EXPECT_TRUE(equip.IsReason(REASON_LOST_TARGET));
  EXPECT_EQ(equip.GetPreviousEquipTarget(), card);
  Act(board, [=] {
    // The first turn face-up carries NO_FLIP_EFFECT and must not be counted. The monster goes down
    // again and the last turn is an ordinary flip, so the count ends at 1 even though it was
    // turned up twice.
    Duel::ChangePosition(card, POS_FACEUP_ATTACK | NO_FLIP_EFFECT);
    Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE);
    Duel::ChangePosition(card, POS_FACEUP_DEFENSE);
  });
  EXPECT_EQ(flips.GetLabel(), 1);
  EXPECT_EQ(card.GetPreviousPosition(), POS_FACEDOWN_DEFENSE);
}

TEST(Positions, SomeMonstersCannotBeTurnedFaceDown) {
  struct Case {
    CardType type;
    Code code;
    Position result;
  };
  // The first two rows are refused because of the type and the others are decided by the effect.
  // EFFECT_LIGHT_OF_INTERVENTION gives face-up Defense instead of face-down, and
  // EFFECT_CANNOT_CHANGE_POSITION does not hold back a change made by an effect, so that monster
  // does turn face-down.
  for (const Case& c : {Case{TYPES_TOKEN, 1234, POS_FACEUP_ATTACK},
                        {TYPE_LINK, 1234, POS_FACEUP_ATTACK},
                        {TYPE_NONE, EFFECT_CANNOT_CHANGE_POS_E, POS_FACEUP_ATTACK},
                        {TYPE_NONE, EFFECT_CANNOT_TURN_SET, POS_FACEUP_ATTACK},
                        {TYPE_NONE, EFFECT_LIGHT_OF_INTERVENTION, POS_FACEUP_DEFENSE},
                        {TYPE_NONE, EFFECT_CANNOT_CHANGE_POSITION, POS_FACEDOWN_DEFENSE}}) {
    Board board;
    Card card = board.Place(opponent, LOCATION_MZONE, {.type = c.type});
    board.Affect(card, c.code);
    Act(board, [=] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); });
    EXPECT_EQ(card.GetPosition(), c.result) << c.code.value;
  }
}

TEST(Positions, UnderTheGoatRulesATokenTurnedFaceDownTakesFaceUpDefense) {
  Board board({.mode = DUEL_MODE_GOAT});
  Card token = board.Place(opponent, LOCATION_MZONE, {.type = TYPES_TOKEN});
  Card link = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK});
  // Both cards go into a single call, so the outcome is settled card by card: the token changes to
  // Defense while the Link monster keeps its position.
  Act(board, [=] { Duel::ChangePosition(Group::FromCards({token, link}), POS_FACEDOWN_DEFENSE); });
  EXPECT_EQ(token.GetPosition(), POS_FACEUP_DEFENSE);
  EXPECT_EQ(link.GetPosition(), POS_FACEUP_ATTACK);
}

// A Continuous Trap in my fourth Spell & Trap Zone that has become a Normal monster.
Card TrapMonster(Board& board) {
  Card trap =
      board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS}, {.sequence = 3});
  // The order matters: the trap needs monster attributes before it can be summoned as one, the
  // attributes are completed between the step and the end of the summon, and SpecialSummonComplete
  // closes what SpecialSummonStep began. The conditions are ignored because an ordinary trap has
  // no summoning procedure of its own.
  Act(board, [=] {
    trap.AddMonsterAttribute(TYPE_NORMAL | TYPE_TRAP);
    Duel::SpecialSummonStep(trap, me, {.ignore_conditions = true});
    trap.AddMonsterAttributeComplete();
    Duel::SpecialSummonComplete();
  });
  return trap;
}

TEST(Positions, ATrapMonsterGoesBackWhenTurnedFaceDownOrNegated) {
  for (bool negated : {false, true}) {
    Board board({.mode = DUEL_MODE_MR3});
    Card trap = TrapMonster(board);
    ASSERT_TRUE(trap.IsLocation(LOCATION_MZONE));
    // The trap now lies in the Monster Zone, yet under MR3 it still holds the fourth Spell & Trap
    // Zone. That keeps a place for it to go back to.
    EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_SZONE), 4);
    EXPECT_FALSE(Duel::CheckLocation(me, LOCATION_SZONE, 3));
    if (negated) board.Affect(trap, EFFECT_DISABLE_TRAPMONSTER);
    // The negated round asks for no position at all, so it is not a turn face-down that sends the
    // trap back. It returns to zone 3 face-up in that round and face-down in the other.
    Act(board, [=] { Duel::ChangePosition(trap, negated ? POS_NONE : POS_FACEDOWN_DEFENSE); });
    EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_SZONE, 3), trap);
    EXPECT_EQ(trap.IsFaceup(), negated);
    EXPECT_FALSE(trap.IsMonster());
  }
}

TEST(Positions, UnderTheNewestRulesATrapMonsterLeavesItsSpellZoneFree) {
  for (DuelFlag mode : {DUEL_MODE_MR3, DUEL_MODE_MR5}) {
    Board board({.mode = mode});
    Card trap = TrapMonster(board);
    ASSERT_TRUE(trap.IsLocation(LOCATION_MZONE));
    bool frees = mode == DUEL_MODE_MR5;
    EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_SZONE), frees ? 5 : 4);
    EXPECT_EQ(Duel::CheckLocation(me, LOCATION_SZONE, 3), frees);
  }
}

TEST(Control, TemporaryControlEndsWithThePhaseOrInTheGraveyard) {
  for (bool room : {true, false}) {
    Board board;
    Card card = board.Place(opponent, LOCATION_MZONE);
    Effect changes = Counter(card, EVENT_CONTROL_CHANGED);
    Act(board, [=] { EXPECT_EQ(Duel::GetControl(card, me, {.until = PHASE_END}), 1); });
    EXPECT_EQ(card.GetControler(), me);
    // Four monsters leave the opponent one zone for the return, and five leave none. The count is
    // 2 when the monster is taken and given back, and 1 when it goes to the Graveyard instead,
    // where it is its owner's again without a second change of control.
    board.Fill(opponent, LOCATION_MZONE, room ? 4 : 5);
    board.EndTurn().Resolve();
    EXPECT_EQ(card.GetControler(), opponent);
    EXPECT_EQ(card.IsOnField(), room);
    EXPECT_EQ(changes.GetLabel(), room ? 2 : 1);
  }
}

// The latest change is the one in force: it ends the one that it overrides, whose end then moves
// nothing.
TEST(Control, ANewerChangeEndsTheOneItOverrides) {
  Board board;
  Card card = board.Place(opponent, LOCATION_MZONE);
  Effect changes = Counter(card, EVENT_CONTROL_CHANGED);
  Act(board, [=] { Duel::GetControl(card, me, {.until = PHASE_END, .count = 2}); });
  board.Do(opponent, [=](const Call&) { Duel::GetControl(card, opponent, {.until = PHASE_END}); })
      .Resolve();
  // The older effect must be gone already and not merely outranked. Otherwise it could act again
  // once the newer one ends.
  ASSERT_EQ(card.GetCardEffect(EFFECT_SET_CONTROL).size(), 1u);
  EXPECT_EQ(card.GetCardEffect(EFFECT_SET_CONTROL)[0].GetOwnerPlayer(), opponent);
  // The first End Phase ends the opponent's change, and the second is when mine would have run
  // out. The opponent is the owner, so neither may move the monster, and the count stays at the
  // two changes made above.
  for (int turn = 0; turn < 2; ++turn) {
    board.EndTurn().Resolve();
    EXPECT_EQ(card.GetControler(), opponent) << "after end phase " << turn + 1;
  }
  EXPECT_EQ(changes.GetLabel(), 2);
}

TEST(Control, ThePermissionHoldsOffTheFieldButControlIsTakenOnlyThere) {
  Board board;
  Card buried = board.Place(opponent, LOCATION_GRAVE);
  // The two questions differ: this one asks whether the card may change hands at all, and the next
  // one whether that can happen now, which needs the card to be on the field. GetControl follows
  // the second and reports 0 cards.
  EXPECT_TRUE(buried.IsAbleToChangeControler());
  EXPECT_FALSE(buried.IsControlerCanBeChanged());
  Act(board, [=] { EXPECT_EQ(Duel::GetControl(buried, me), 0); });
  EXPECT_TRUE(buried.IsLocation(LOCATION_GRAVE) && buried.IsControler(opponent));
  board.Affect(buried, EFFECT_CANNOT_CHANGE_CONTROL);
  EXPECT_FALSE(buried.IsAbleToChangeControler());
}

// Between actions the rules pass over the Monster Zones while no monster has entered or left one
// and none has had its rightful controller written since all were found on their own sides. An
// effect that comes to set the control of a monster that stays where it is still takes it over,
// and its end brings the monster back.
TEST(Control, AnEffectOnAMonsterThatStaysInPlaceStillMovesIt) {
  Board board;
  Card card = board.Place(opponent, LOCATION_MZONE);
  // An empty action gives the rules a pass in which they find each monster on its rightful side.
  // Without it the zones might still be due for a look, and the case where they are passed over
  // would not be reached.
  Act(board, [] {});
  ASSERT_EQ(card.GetControler(), opponent);
  Effect taken;
  Act(board, [&] { taken = board.Affect(card, EFFECT_SET_CONTROL, me); });
  EXPECT_EQ(card.GetControler(), me);
  Act(board, [&] { taken.Reset(); });
  EXPECT_EQ(card.GetControler(), opponent);
}

TEST(Control, FullFieldsCanSwapAndSwapBack) {
  Board board;
  Card mine = board.Fill(me, LOCATION_MZONE, 5)[1];
  Card theirs = board.Fill(opponent, LOCATION_MZONE, 5)[3];
  // My five zones are full, so a plain change of control has nowhere to put the monster. The swap
  // works because each card takes the zone that the other gives up: theirs goes to my zone 1 and
  // mine to their zone 3.
  EXPECT_FALSE(theirs.IsControlerCanBeChanged());
  Act(board, [=] { EXPECT_TRUE(Duel::SwapControl(mine, theirs, {.until = PHASE_END})); });
  EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_MZONE, 1), theirs);
  EXPECT_EQ(Duel::GetFieldCard(opponent, LOCATION_MZONE, 3), mine);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_MZONE, 1), mine);
  board.Affect(theirs, EFFECT_CANNOT_CHANGE_CONTROL);
  // Both fields are still full, so the plain question would be answered no with or without the
  // effect. Passing true sets the need for a free zone aside and leaves the answer to the effect.
  EXPECT_FALSE(theirs.IsControlerCanBeChanged(true));
}

TEST(Control, AnEquipCardOverridesEarlierControlWhileItLasts) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE);
  Card equip = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Affect(equip, EFFECT_EQUIP_LIMIT, 1);
  EquipEffect(equip, EFFECT_SET_CONTROL).SetValue(me).Register();
  // This change has no end, so it is still in force beneath the Equip Card. That is why the
  // monster goes to the opponent, and does not stay with me, once the Equip Card is destroyed.
  Act(board, [=] { Duel::GetControl(card, opponent); });
  Act(board, [=] { Duel::Equip(me, equip, card); });
  EXPECT_EQ(card.GetControler(), me);
  board.Destroy(me, equip).Resolve();
  EXPECT_EQ(card.GetControler(), opponent);
}

// Of two Equip Cards that each give control of one monster, the one equipped later decides, from
// either side and in either order, and the monster changes sides once; when it goes, the other
// decides again. A monster that is unaffected by the later one only on the side that it would take
// it to changes sides once too, and stays there until a control effect on it begins or ends;
// one that is made unaffected there by something else goes back.
TEST(Control, TheLatestControlEffectThatAppliesDecidesOnce) {
  enum class Immunity { None, OnTheTakersSide, GivenLater };
  struct Case {
    Player holder;  // who controls the monster at first
    Player first;   // the controller of the first Equip Card, which gives control to them
    Immunity immunity;
  };
  const Case cases[] = {
      {me, me, Immunity::None},
      {me, opponent, Immunity::None},
      {opponent, me, Immunity::None},
      {opponent, opponent, Immunity::None},
      {me, me, Immunity::OnTheTakersSide},
      {opponent, opponent, Immunity::OnTheTakersSide},
      {me, me, Immunity::GivenLater},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    Board board;
    Player second = c.first.Opponent();
    Card monster = board.Place(c.holder, LOCATION_MZONE);
    Effect changes = Counter(monster, EVENT_CONTROL_CHANGED);
    // Gives the player an Equip Card from their own hand that hands the monster to that same
    // player. Its limit of 1 admits any monster, so control is the one thing that varies between
    // the cases.
    auto equip = [&](Player player) {
      Card card = board.Place(player, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP});
      board.Affect(card, EFFECT_EQUIP_LIMIT, 1);
      EquipEffect(card, EFFECT_SET_CONTROL).SetValue(player).Register();
      Act(board, [=] { ASSERT_TRUE(Duel::Equip(player, card, monster)); });
      return card;
    };
    Card earlier = equip(c.first);
    EXPECT_EQ(monster.GetControler(), c.first);
    // The first Equip Card moves the monster just when its holder is the other player, so the
    // count here is 0 for {me, me} and 1 for {me, opponent}. The later checks are relative to it.
    const int before = changes.GetLabel();
    Effect immune;
    if (c.immunity == Immunity::OnTheTakersSide) {
      // Unaffected by the other player's cards while that player controls it.
      immune = SingleEffect(monster, EFFECT_IMMUNE_EFFECT)
                   .WhileIn(LOCATION_MZONE)
                   .SetCondition([second](Effect e) { return e.GetHandlerPlayer() == second; })
                   .SetValue([](Effect e, Effect te) {
                     return te.GetHandlerPlayer() == e.GetHandlerPlayer();
                   })
                   .Register();
    }
    Card later = equip(second);
    EXPECT_EQ(monster.GetControler(), second);
    EXPECT_EQ(changes.GetLabel(), before + 1);
    // A turn passes to give the rules further chances to act. A monster that became unaffected by
    // its taker's card on arrival must not be sent back and taken again.
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.GetControler(), second);
    EXPECT_EQ(changes.GetLabel(), before + 1);
    if (c.immunity == Immunity::GivenLater) {
      Act(board, [&] {
        // Being unaffected by Equip Cards switches off both control effects at once, so the
        // monster goes to the player who held it at first.
        board.Affect(monster, EFFECT_IMMUNE_EFFECT,
                     [](Effect, Effect te) { return te.GetHandler().IsType(TYPE_EQUIP); });
      });
      EXPECT_EQ(monster.GetControler(), c.holder);
      continue;
    }
    board.Destroy(me, later).Resolve();
    EXPECT_EQ(monster.GetControler(), c.first);
    // Going back is one more change, and the earlier Equip Card must have stayed on the monster
    // throughout for its effect to decide again.
    EXPECT_EQ(changes.GetLabel(), before + 2);
    EXPECT_TRUE(earlier.IsLocation(LOCATION_SZONE));
  }
}

TEST(Equips, ACardStaysOnlyWhileItsLimitAdmitsTheMonster) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE);
  Effect equips = Counter(card, EVENT_EQUIP);
  Card equip = EquipTo(board, card);
  EXPECT_EQ(equips.GetLabel(), 1);
  EXPECT_TRUE(equip.IsHasCardTarget(card));
  // Negating the Equip Card does not lift its limit or unbind it, so it stays on the Warrior.
  Act(board, [&] { board.Affect(equip, EFFECT_DISABLE); });
  EXPECT_EQ(equip.GetEquipTarget(), card);
  Act(board, [&] { board.Affect(card, EFFECT_CHANGE_RACE, RACE_FISH); });
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  // The monster is still there and merely no longer admitted, so the reason must not be a lost
  // target.
  EXPECT_FALSE(equip.IsReason(REASON_LOST_TARGET));
}

// Between actions the rules pass over the Spell & Trap Zones while none of their cards has a
// monster and nothing has entered or left them since nothing was found to do there. A card bound
// where it lies, with no move, is still held to its limit, and one that comes back to the field
// with no monster still goes.
TEST(Equips, ACardBoundOrReturnedInPlaceIsStillChecked) {
  Board board;
  Card fish = board.Place(me, LOCATION_MZONE, {.race = RACE_FISH});
  Card bound = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Affect(bound, EFFECT_EQUIP_LIMIT, [](Effect, Card c) { return c.IsRace(RACE_WARRIOR); });
  Card returned = EquipTo(board, board.Place(me, LOCATION_MZONE));
  // The temporary banishment is what ReturnToField undoes below. It also parts the card from its
  // monster, so it comes back bound to nothing.
  Act(board, [&] { Duel::Remove(returned, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY); });
  ASSERT_TRUE(bound.IsLocation(LOCATION_SZONE));
  ASSERT_TRUE(returned.IsLocation(LOCATION_REMOVED));
  // The card is bound where it lies, without entering the zone anew. The limit asks for a Warrior
  // and the monster is a Fish, so the rules have to notice the new bond itself.
  Act(board, [&] { board.Equip(bound, fish); });
  EXPECT_TRUE(bound.IsLocation(LOCATION_GRAVE));
  Act(board, [&] { Duel::ReturnToField(returned); });
  EXPECT_TRUE(returned.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(returned.IsReason(REASON_LOST_TARGET));
}

TEST(Equips, OnlyWhatIsMarkedSoReachesTheMonsterFromAFaceDownCard) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 1000, .defense = 1000});
  Card equip = board.Place(me, LOCATION_DECK);
  EquipEffect(equip, EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetValue(500)
      .Register();
  EquipEffect(equip, EFFECT_UPDATE_DEFENSE).SetValue(500).Register();
  Act(board, [&] {
    board.Affect(equip, EFFECT_EQUIP_LIMIT, 1);
    // The card goes on face-down. The attack bonus is marked to work in that state and gives 1000
    // + 500, while the unmarked defense bonus waits until the card is turned up.
    Duel::Equip(me, equip, monster, {.face_up = false, .unseen = true});
  });
  ASSERT_TRUE(equip.IsFacedown());
  EXPECT_EQ(monster.GetAttack(), 1500);
  EXPECT_EQ(monster.GetDefense(), 1000);
  Act(board, [&] { Duel::ChangePosition(equip, POS_FACEUP); });
  EXPECT_EQ(monster.GetDefense(), 1500);
}

TEST(Equips, AnEquipSpellPlacedByAnEffectStaysOnlyWithAMonster) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  Group spells = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_SPELL | TYPE_EQUIP});
  Act(board, [&] {
    // Both spells reach the field with no monster, and the rules do not remove them until the
    // operation is over. That leaves time to equip the first one, while the second is still
    // without a monster at the end and is sent to the Graveyard.
    for (Card spell : spells) Duel::MoveToField(spell, me, {});
    board.Affect(spells[0], EFFECT_EQUIP_LIMIT, 1);
    Duel::Equip(me, spells[0], monster);
  });
  EXPECT_EQ(spells[0].GetEquipTarget(), monster);
  EXPECT_TRUE(spells[1].IsLocation(LOCATION_GRAVE));
}

TEST(XyzMaterials, AnAttachedMonsterBringsOrLosesItsOwn) {
  for (bool to_grave : {false, true}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
    Card base = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ});
    Card material = board.Attach(base);
    Card equip = EquipTo(board, base);
    // The last argument decides where the materials of the attached monster go: true sends them to
    // the Graveyard, and false moves them along as materials of the new host. The Equip Card is
    // lost either way, as its monster is no longer on the field.
    Act(board, [=] { Duel::Overlay(xyz, base, to_grave); });
    EXPECT_EQ(base.GetOverlayTarget(), xyz);
    EXPECT_EQ(material.GetLocation(), to_grave ? LOCATION_GRAVE : LOCATION_OVERLAY);
    EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  }
}

TEST(XyzMaterials, AMonsterThatLeftTheFieldTellsHowManyItHeldUntilItMovesAgain) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  Card bare = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  Group materials = Group().AddCard(board.Attach(xyz)).AddCard(board.Attach(xyz));
  board.Destroy(me, Group().AddCard(xyz).AddCard(bare)).Resolve();
  ASSERT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
  // The count remembers the 2 materials held on leaving the field, although the group is empty and
  // both cards already lie in the Graveyard. The monster destroyed beside it held none and must
  // tell 0, so the number belongs to each card. The next move clears it.
  EXPECT_EQ(xyz.GetOverlayCount(), 2);
  EXPECT_TRUE(xyz.GetOverlayGroup().empty());
  EXPECT_EQ(materials.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), 2);
  EXPECT_EQ(bare.GetOverlayCount(), 0);
  Act(board, [=] { Duel::Remove(xyz, POS_FACEUP, REASON_EFFECT); });
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
}

// A card that raises the detach event itself asks first whether the engine already does.
TEST(XyzMaterials, ScriptsSeeWhetherDetachingRaisesItsEvent) {
  Board board;
  // The flags have to start off with a new Board, whatever other tests enabled, and turning one on
  // must leave the others alone.
  EXPECT_FALSE(Duel::IsGlobalFlagEnabled(GLOBALFLAG_DETACH_EVENT));
  Duel::EnableGlobalFlag(GLOBALFLAG_DETACH_EVENT);
  EXPECT_TRUE(Duel::IsGlobalFlagEnabled(GLOBALFLAG_DETACH_EVENT));
  EXPECT_FALSE(Duel::IsGlobalFlagEnabled(GLOBALFLAG_SELF_TOGRAVE));
}

TEST(XyzMaterials, AReplacementStandsInForOneMaterial) {
  Board board;
  Duel::EnableGlobalFlag(GLOBALFLAG_DETACH_EVENT);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  board.Attach(xyz);
  Effect detachings = Counter(xyz, EVENT_DETACH_MATERIAL);
  Card spare = board.Place(me, LOCATION_SZONE, kSpell);
  Watcher(spare, LOCATION_SZONE, EFFECT_OVERLAY_REMOVE_REPLACE)
      .SetCondition([xyz](const Call& call) { return xyz.GetOverlayCount() >= call.ev - 1; })
      .SetOperation([](const Call& call) { return Duel::SendtoGrave(call.Handler(), REASON_COST); })
      .Register();
  Act(board, [=] {
    EXPECT_FALSE(xyz.CheckRemoveOverlayCard(me, 3, REASON_COST));
    // The spell stands in for one and the single material makes up the other, so the call reports
    // 2. The event is raised once for the whole detaching.
    EXPECT_EQ(xyz.RemoveOverlayCard(me, 2, 2, REASON_COST), 2);
  });
  EXPECT_TRUE(spare.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
  EXPECT_EQ(detachings.GetLabel(), 1);
}

TEST(XyzMaterials, AGroupDetachesFromItsOwnMonstersOnly) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  Card second = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  board.Attach(first);
  board.Attach(second);
  Card kept = board.Attach(other);
  Group hosts = Group().AddCard(first).AddCard(second);
  Act(board, [=] {
    EXPECT_TRUE(Duel::CheckRemoveOverlayCard(me, hosts, 2, REASON_COST));
    // The two hosts hold one material each. A third exists on another monster of mine, so a count
    // over the whole field would wrongly allow 3.
    EXPECT_FALSE(Duel::CheckRemoveOverlayCard(me, hosts, 3, REASON_COST));
    EXPECT_EQ(Duel::RemoveOverlayCard(me, hosts, 2, 2, REASON_COST), 2);
  });
  EXPECT_EQ(first.GetOverlayCount() + second.GetOverlayCount(), 0);
  EXPECT_TRUE(kept.IsLocation(LOCATION_OVERLAY));
}

TEST(Adjusting, ConsequencesFollowOneAnother) {
  Board board;
  Duel::EnableGlobalFlag(GLOBALFLAG_SELF_TOGRAVE);
  Card first = board.Place(me, LOCATION_MZONE), second = board.Place(me, LOCATION_MZONE);
  Card ruler = board.Place(me, LOCATION_SZONE, kSpell);
  Effect doom = SingleEffect(first, EFFECT_SELF_DESTROY)
                    .WhileIn(LOCATION_MZONE)
                    .SetCondition([](Effect e) { return e.GetHandler().IsDefensePos(); })
                    .Register();
  SingleEffect(second, EFFECT_SELF_TOGRAVE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([first](Effect) { return !first.IsOnField(); })
      .Register();
  // The ruler's effect comes last because it starts the chain: it puts the first monster in
  // Defense, which makes its own effect destroy it, and its leaving the field then meets the
  // condition of the second. Each step appears only after the one before, so a single look at the
  // field would not be enough.
  Act(board, [=] {
    FieldEffect(ruler, LOCATION_SZONE, EFFECT_SET_POSITION)
        .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
        .SetValue(POS_FACEUP_DEFENSE)
        .Register();
  });
  EXPECT_EQ(first.GetReasonEffect(), doom);
  EXPECT_TRUE(first.IsReason(REASON_DESTROY));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE) && !second.IsReason(REASON_DESTROY));
}

// A change between face-up positions moves no card and issues no id, and the forced position asks
// no script, yet the rules, applied just before it, must turn the monster back when applied again.
TEST(Adjusting, AForcedPositionIsRestoredAfterAChangeBetweenFaceUpPositions) {
  Board board;
  Card ruler = board.Place(me, LOCATION_SZONE, kSpell);
  Card monster = board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEUP_DEFENSE});
  FieldEffect(ruler, LOCATION_SZONE, EFFECT_SET_POSITION)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(POS_FACEUP_DEFENSE)
      .Register();
  board.Settle().Resolve();
  Act(board, [=] {
    // This first pass leaves nothing outstanding, so the change to Attack that follows is all that
    // the second pass has to go by.
    Duel::Readjust();
    EXPECT_EQ(Duel::ChangePosition(monster, POS_FACEUP_ATTACK), 1);
    EXPECT_TRUE(monster.IsAttackPos());
    Duel::Readjust();
    EXPECT_TRUE(monster.IsDefensePos());
  });
  EXPECT_TRUE(monster.IsDefensePos());
}

// Under the old rules only one Field Spell may be active: a Set one that is activated makes the
// other player's go as it resolves, when its card is enabled with nothing moved. Here the rules are
// applied just before that, as the link begins to resolve, and the other is looked for once the
// link is done, before the rules are applied as the chain ends.
TEST(Adjusting, UnderOldRulesAFieldSpellActivatedLaterDestroysTheOther) {
  Board board({.mode = DUEL_MODE_MR2});
  Card theirs = board.Place(opponent, LOCATION_FZONE, kFieldSpell);
  Card mine = board.Place(me, LOCATION_FZONE, kFieldSpell, {.position = POS_FACEDOWN});
  Activation(mine).Register();
  Card ruler = board.Place(me, LOCATION_SZONE, kSpell);
  Watcher(ruler, LOCATION_SZONE, EVENT_CHAIN_SOLVING)
      .SetOperation([](const Call&) { Duel::Readjust(); })
      .Register();
  // This is read as the chain ends because the final state would not tell the difference: the card
  // would be gone by then even if the rules had acted late.
  bool gone = false;
  Watcher(ruler, LOCATION_SZONE, EVENT_CHAIN_END)
      .SetOperation([&gone, theirs](const Call&) { gone = theirs.IsLocation(LOCATION_GRAVE); })
      .Register();
  board.Settle().Resolve();
  // My own Field Spell is still face-down, so the two may lie side by side until it is activated.
  ASSERT_TRUE(theirs.IsOnField());
  board.Activate(mine).Resolve();
  EXPECT_TRUE(gone);
  EXPECT_TRUE(mine.IsLocation(LOCATION_FZONE) && mine.IsFaceup());
  EXPECT_TRUE(theirs.IsReason(REASON_RULE | REASON_DESTROY));
}

// What the rules move as they adjust the duel within an operation is not what the operation moved.
TEST(Adjusting, TheRulesLeaveTheOperatedCardsAsTheyWere) {
  Board board;
  Card doomed = board.Place(me, LOCATION_MZONE), target = board.Place(opponent, LOCATION_MZONE);
  SingleEffect(doomed, EFFECT_SELF_DESTROY)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([target](Effect) { return !target.IsOnField(); })
      .Register();
  Act(board, [=] {
    EXPECT_EQ(Duel::Destroy(target, REASON_EFFECT), 1);
    Duel::Readjust();
    EXPECT_TRUE(doomed.IsLocation(LOCATION_GRAVE));
    // The monster sent away by the rules went after the target did, within the same operation, and
    // must not replace it in the group.
    EXPECT_TRUE(Duel::GetOperatedGroup().Equal(target));
  });
}

TEST(Adjusting, ReadjustRunsTheWatchersAgain) {
  Board board;
  Card ruler = board.Place(me, LOCATION_SZONE, kSpell);
  board.Fill(opponent, LOCATION_MZONE, 4);
  Act(board, [=] {
    // The watcher is registered inside the operation so that the opponent still has all four
    // monsters when the first Readjust is called.
    Watcher(ruler, LOCATION_SZONE, EVENT_ADJUST)
        .SetOperation([](const Call&) {
          Group theirs = Duel::GetFieldGroup(opponent, LOCATION_MZONE);
          // Each run removes one monster and asks for another pass, taking four down to one in
          // three removals. The size test ends the recursion, and testing the result of
          // SendtoGrave stops it as well when nothing was moved, which would otherwise repeat
          // without end.
          if (theirs.size() > 1 && Duel::SendtoGrave(theirs[0], REASON_RULE)) Duel::Readjust();
        })
        .Register();
    Duel::Readjust();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
  });
}

TEST(Placing, AFieldSpellActivatedByAnEffectPaysCountsAndApplies) {
  Board board;
  Card old = board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  Card field = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_FIELD});
  Effect activation = Activation(field).SetCountLimit(1, 1).SetCost(Cost::PayLP(500)).Register();
  FieldEffect(field, LOCATION_FZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(300)
      .Register();
  // Goes through Board::Do and not Act because ActivateFieldSpell needs the Call. The activation
  // is checked just before, while its count is unused and the card is still in the Deck.
  auto activate = [=](const Call& call) {
    EXPECT_TRUE(activation.IsActivatable(me, {.location = true, .target = true}));
    Duel::ActivateFieldSpell(field, call);
  };
  board.Do(me, activate).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE) && old.IsLocation(LOCATION_GRAVE));
  // A monster placed afterwards has its own 1000 attack and the 300 of the Field Spell, which
  // shows that the effect applies and was not a one-time change. The cost of 500 leaves 7500 of
  // 8000 life points, and the single use is spent.
  EXPECT_EQ(board.Place(me, LOCATION_MZONE).GetAttack(), 1300);
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_FALSE(activation.CheckCountLimit(me));
}

}  // namespace
