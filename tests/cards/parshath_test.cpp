#include "board.h"

namespace {

constexpr Passcode kBase = 18036057, kHigh = 12510878, kAnswerer = 16261341, kSky = 15449853;

const Plain kFairy = {.race = RACE_FAIRY};

// Attacking a Defense Position monster pierces and draws; a hit that the player takes draws
// nothing.
TEST(Parshath, TheBasePiercesAndDrawsOnlyForDamageItDeals) {
  Board board;
  Card base = board.Place(me, LOCATION_MZONE, kBase);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 900},
                          {.position = POS_FACEUP_DEFENSE});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Attack(base, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);

  Board second;
  Card weak = second.Place(me, LOCATION_MZONE, kBase);
  Card strong = second.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  second.Attack(weak, strong).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7400);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
}

// Its procedure Tributes only the base monster, and never the opponent's.
TEST(Parshath, TheHighFormTributesTheBase) {
  Board board;
  Card high = board.Place(me, LOCATION_HAND, kHigh);
  board.Place(me, LOCATION_MZONE, kFairy);
  board.Place(opponent, LOCATION_MZONE, kBase);
  EXPECT_FALSE(board.CanSpecialSummon(high));
  Card base = board.Place(me, LOCATION_MZONE, kBase);
  board.SpecialSummon(high).Choose({base}).Resolve();
  EXPECT_TRUE(high.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(base.IsLocation(LOCATION_GRAVE));
}

// It gains the lead in Life Points while the Sanctuary is face-up on the field, even the
// opponent's, or any face-up card of its name, and nothing for a tie, a deficit, a Sanctuary Set
// face-down or in the Graveyard.
TEST(Parshath, TheHighFormGainsTheLifePointLeadUnderTheSanctuary) {
  struct Case {
    int mine, theirs;
    Location sky;
    int gain;
  };
  for (Case row : {Case{8000, 3000, LOCATION_FZONE, 5000},
                   {3000, 3000, LOCATION_FZONE, 0},
                   {2000, 3000, LOCATION_FZONE, 0},
                   {8000, 3000, LOCATION_GRAVE, 0},
                   {8000, 3000, LOCATION_NONE, 0},
                   {8000, 3000, LOCATION_SZONE, 0},
                   {8000, 3000, LOCATION_MZONE, 5000}}) {
    Board board;
    Card high = board.Place(me, LOCATION_MZONE, kHigh);
    if (row.sky == LOCATION_SZONE) {  // Set face-down
      board.Place(opponent, LOCATION_FZONE, kSky, {.position = POS_FACEDOWN});
    } else if (row.sky == LOCATION_MZONE) {  // a face-up card of that name outside the Field Zone
      board.Place(opponent, LOCATION_MZONE, {.alias = CARD_SANCTUARY_SKY});
    } else if (row.sky != LOCATION_NONE) {
      board.Place(opponent, row.sky, kSky);
    }
    Duel::SetLP(me, row.mine);
    Duel::SetLP(opponent, row.theirs);
    int fairy = row.sky == LOCATION_FZONE ? 300 : 0;  // the Sanctuary's own bonus
    EXPECT_EQ(high.GetAttack(), 2600 + fairy + row.gain) << row.mine << " " << row.sky;
    EXPECT_EQ(high.GetDefense(), 2100 + fairy + row.gain);
  }
}

TEST(Parshath, TheHighFormPiercesAndDraws) {
  Board board;
  Card high = board.Place(me, LOCATION_MZONE, kHigh);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 2000},
                          {.position = POS_FACEUP_DEFENSE});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Attack(high, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7400);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

Card CounterTrap(Board& board, Player player) {
  Card trap = board.Place(player, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_COUNTER},
                          {.position = POS_FACEDOWN});
  Activation(trap).Does(action::Recover(100)).Register();
  return trap;
}

// My own Counter Trap calls it from the hand for 2 Fairy monsters; the opponent's does not, and a
// Trap of another kind does not.
TEST(Parshath, TheAnswererAnswersMyCounterTrap) {
  Board board;
  Card answerer = board.Place(me, LOCATION_HAND, kAnswerer);
  Card first = board.Place(me, LOCATION_GRAVE, kFairy);
  Card second = board.Place(me, LOCATION_HAND, kFairy);
  Card third = board.Place(me, LOCATION_MZONE, kFairy);
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Activate(CounterTrap(board, me)).Trigger(answerer).Choose({first, third}).Resolve();
  EXPECT_TRUE(answerer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) && third.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));

  // Gone from the hand before the trigger resolves, it stays where it went.
  Board left;
  Card leaving = left.Place(me, LOCATION_HAND, kAnswerer);
  left.Fill(me, LOCATION_HAND, 2, kFairy);
  left.Activate(CounterTrap(left, me))
      .Trigger(leaving)
      .Meanwhile([&] { Duel::SendtoGrave(leaving, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(leaving.IsLocation(LOCATION_GRAVE));

  Board theirs({.turn_player = opponent});
  Card waiting = theirs.Place(me, LOCATION_GRAVE, kAnswerer);
  theirs.Fill(me, LOCATION_HAND, 2, kFairy);
  Card plain_trap = theirs.PlaceQuick(me);
  theirs.Activate(CounterTrap(theirs, opponent)).NeverOffering(waiting).Resolve();
  theirs.Activate(plain_trap).NeverOffering(waiting).Resolve();
}

// My negation of a monster effect calls it; my negation of an effect that is not a card's
// activation nor a monster's does not.
TEST(Parshath, TheAnswererAnswersMyNegationOfAMonsterEffect) {
  Board board({.turn_player = opponent});
  Card answerer = board.Place(me, LOCATION_GRAVE, kAnswerer);
  board.Fill(me, LOCATION_HAND, 2, kFairy);
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  Card negator = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(negator, EVENT_CHAINING)
      .SetOperation([](const Call& call) { Duel::NegateActivation(call.ev); })
      .Register();
  board.Activate(monster).Respond(negator).Trigger(answerer).Resolve();
  EXPECT_TRUE(answerer.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// With no free Monster Zone, one of the banished Fairy monsters must leave a Main Monster Zone.
TEST(Parshath, TheAnswererFreesAZoneWithItsCost) {
  Board board;
  Card answerer = board.Place(me, LOCATION_HAND, kAnswerer);
  Card on_field = board.Place(me, LOCATION_MZONE, kFairy);
  board.Fill(me, LOCATION_MZONE, 4, Plain{});
  Card in_hand = board.Place(me, LOCATION_HAND, kFairy);
  board.Place(me, LOCATION_HAND, kFairy);
  board.Activate(CounterTrap(board, me))
      .Trigger(answerer)
      .Offering({on_field})
      .Choose({on_field})
      .Choose({in_hand})
      .Resolve();
  EXPECT_TRUE(answerer.IsLocation(LOCATION_MZONE));

  Board full;
  Card stuck = full.Place(me, LOCATION_HAND, kAnswerer);
  full.Fill(me, LOCATION_MZONE, 5, Plain{});
  full.Fill(me, LOCATION_HAND, 2, kFairy);
  full.Activate(CounterTrap(full, me)).NeverOffering(stuck).Resolve();
}

// Battle damage to the opponent searches a Parshath card or a Counter Trap.
TEST(Parshath, TheAnswererSearchesOnBattleDamage) {
  Board board;
  Card answerer = board.Place(me, LOCATION_MZONE, kAnswerer);
  Card counter = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP | TYPE_COUNTER});
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 2000},
                          {.position = POS_FACEUP_DEFENSE});
  board.Attack(answerer, wall).Trigger(answerer).Offering({counter}).Choose({counter}).Resolve();
  EXPECT_TRUE(counter.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(counter, opponent));
}

// Fairy monsters on both fields gain 300; face-down cards of both players' Spell & Trap Zones
// cannot be destroyed by effects, face-up ones can.
TEST(Parshath, TheSanctuaryStrengthensFairiesAndShieldsSetCards) {
  Board board;
  board.Place(me, LOCATION_FZONE, kSky);
  Card mine = board.Place(me, LOCATION_MZONE, kFairy);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kFairy);
  Card warrior = board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_EQ(mine.GetAttack(), 1300);
  EXPECT_EQ(theirs.GetDefense(), 1300);
  EXPECT_EQ(warrior.GetAttack(), 1000);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card open = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                          {.position = POS_FACEUP});
  board.Destroy(me, Group(set) + Group(open)).Resolve();
  EXPECT_TRUE(set.IsOnField());
  EXPECT_FALSE(open.IsOnField());
  // It keeps the name in the Graveyard, not once banished.
  Card sky = board.Place(me, LOCATION_GRAVE, kSky);
  EXPECT_TRUE(sky.IsCode(CARD_SANCTUARY_SKY));
  Duel::Remove(sky, POS_FACEUP, REASON_EFFECT);
  EXPECT_FALSE(sky.IsCode(CARD_SANCTUARY_SKY));
}

// Three Fairy monsters or Counter Traps of different names go on top of the Deck in my order; a
// Fairy Extra Deck monster goes to the Extra Deck and is not sorted; three of one name do not do.
TEST(Parshath, TheSanctuaryReturnsThreeOfDifferentNames) {
  Board board;
  Card sky = board.Place(me, LOCATION_FZONE, kSky);
  Card fairy = board.Place(me, LOCATION_GRAVE, kFairy);
  Card counter = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_COUNTER});
  Card fusion =
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_FUSION, .race = RACE_FAIRY});
  for (int i = 0; i < 3; ++i) board.Place(me, LOCATION_GRAVE, kFairy);  // for a second use
  board.Activate(sky).Choose({fairy, counter, fusion}).First(counter).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  Group top = Duel::GetDecktopGroup(me, 2);
  EXPECT_EQ(top.GetFirst(), counter);
  EXPECT_TRUE(top.IsContains(fairy));
  EXPECT_FALSE(board.CanActivate(sky));

  // Gone from the field before it resolves, it returns nothing.
  Board gone;
  Card left = gone.Place(me, LOCATION_FZONE, kSky);
  Group kept = gone.Fill(me, LOCATION_GRAVE, 3, kFairy);
  gone.Activate(left)
      .Choose(kept)
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(kept.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), 3);

  Board same;
  Card other_sky = same.Place(me, LOCATION_FZONE, kSky);
  same.Fill(me, LOCATION_GRAVE, 3, {.code = 900000001, .race = RACE_FAIRY});
  same.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  EXPECT_FALSE(same.CanActivate(other_sky));
  // Two more names make exactly three.
  same.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_COUNTER});
  EXPECT_FALSE(same.CanActivate(other_sky));
  same.Place(me, LOCATION_GRAVE, kFairy);
  EXPECT_TRUE(same.CanActivate(other_sky));
}

// The answerer's search is chosen at resolution and declared for no player: here it is the
// opponent's.
TEST(Parshath, TheAnswerersSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card answerer = board.Place(opponent, LOCATION_MZONE, kAnswerer);
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP | TYPE_COUNTER});
  Card wall = board.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 2000},
                          {.position = POS_FACEUP_DEFENSE});
  board.Attack(answerer, wall)
      .Trigger(answerer)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
