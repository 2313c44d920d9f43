#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kShrine = 12210097, kLowerer = 13332685, kAnswer = 17954937, kSmall = 18176525,
                   kDestroyer = 19899073;

const Plain kMitsurugi = {.type = TYPE_EFFECT, .setcodes = {SET_MITSURUGI}, .race = RACE_REPTILE};
const Plain kMitsurugiTrap = {.type = TYPE_TRAP, .setcodes = {SET_MITSURUGI}};
const Plain kReptile = {.type = TYPE_EFFECT, .race = RACE_REPTILE, .level = 5};

// Tributed, each large monster adds a Mitsurugi card of another name and may then come back; it
// stays away when its player says no or when the Graveyard is under the valley's rule.
TEST(Mitsurugi, TributedTheySearchAndMayComeBack) {
  for (Passcode large : {kLowerer, kDestroyer}) {
    for (int way : {0, 1, 2}) {
      Board board;
      Card monster = board.Place(me, LOCATION_MZONE, large);
      board.Place(me, LOCATION_DECK, large);
      Card searched = board.Place(me, LOCATION_DECK, kMitsurugiTrap);
      if (way == 2) board.Affect(monster, EFFECT_NECRO_VALLEY);
      Play play = board.Tribute(me, monster).Trigger(monster).Offering({searched});
      if (way == 0) (void)play.Yes();
      if (way == 1) (void)play.No();
      play.Resolve();
      EXPECT_TRUE(searched.IsLocation(LOCATION_HAND)) << large;
      EXPECT_EQ(monster.IsLocation(LOCATION_MZONE), way == 0) << large << way;
    }
  }
}

// The lowerer takes 800 ATK from each of the opponent's monsters; once per duel it calls a
// Mitsurugi monster from the Deck and Tributes a monster, the one it called if that is all there
// is.
TEST(Mitsurugi, TheLowererCallsAndTributesOncePerDuel) {
  Board board;
  board.Place(me, LOCATION_MZONE, kLowerer);
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_EQ(theirs.GetAttack(), 200);
  EXPECT_EQ(mine.GetAttack(), 1000);

  Board hand;
  Card lowerer = hand.Place(me, LOCATION_HAND, kLowerer);
  Card called = hand.Place(me, LOCATION_DECK, kMitsurugi);
  hand.Activate(lowerer).Resolve();
  EXPECT_TRUE(hand.WasShown(lowerer, opponent));
  EXPECT_TRUE(called.IsLocation(LOCATION_GRAVE));
  hand.EndTurn().Resolve();
  hand.EndTurn().Resolve();
  hand.Place(me, LOCATION_DECK, kMitsurugi);
  EXPECT_FALSE(hand.CanActivate(lowerer));
  EXPECT_FALSE(hand.CanActivate(hand.Place(me, LOCATION_HAND, kLowerer)));
}

// The answer Tributes a Level 5 or higher Reptile to negate an opponent's effect and destroy its
// card; the activation itself stands.
TEST(Mitsurugi, TheAnswerNegatesAndDestroys) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kAnswer);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_REPTILE, .level = 4});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 6});
  Card monster = board.Place(opponent, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
  Ignition(monster, LOCATION_MZONE).Does(action::Recover(100)).Register();
  EXPECT_FALSE(board.CanActivate(trap));
  Card reptile = board.Place(me, LOCATION_MZONE, kReptile);
  board.Activate(monster).Respond(trap).Resolve();
  EXPECT_TRUE(reptile.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // Once per turn by name: a second copy is not offered.
  Card second = board.Place(me, LOCATION_SZONE, kAnswer);
  board.Place(me, LOCATION_MZONE, kReptile);
  Card again = board.Place(opponent, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
  Ignition(again, LOCATION_MZONE).Does(action::Recover(100)).Register();
  board.Activate(again).NeverOffering(second).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// Whatever befalls the opponent's monster while the answer waits, its effect is negated; it is
// destroyed only while it is still the card that activated.
TEST(Mitsurugi, TheAnswerWhileItWaits) {
  for (const NegatedMonsterCase& row : kNegatedMonsterCases) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kAnswer);
    board.Place(me, LOCATION_MZONE, kReptile);
    Card monster = board.Place(opponent, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
    Ignition(monster, LOCATION_MZONE).Does(action::Recover(100)).Register();
    board.Activate(monster)
        .Respond(trap)
        .Meanwhile([&] { row.meanwhile.befalls(monster); })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(monster.IsLocation(row.ends_in));
    EXPECT_EQ(monster.IsReason(REASON_DESTROY), row.destroyed);
  }
}

// From the Graveyard it revives a Reptile and Tributes another monster, never the revived one; the
// activation and this share one count.
TEST(Mitsurugi, TheAnswerRevivesAReptileAndTributesAnother) {
  Board board;
  Card answer = board.Place(me, LOCATION_GRAVE, kAnswer);
  Card revived = board.Place(me, LOCATION_GRAVE, kReptile);
  board.Place(me, LOCATION_GRAVE, Plain{});
  EXPECT_FALSE(board.CanActivate(answer));
  Card kept = board.Place(me, LOCATION_MZONE, Plain{});
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(answer).Choose({revived}).Choose({other}).Resolve();
  EXPECT_TRUE(answer.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsOnField());
  board.Place(me, LOCATION_GRAVE, kReptile);
  board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kAnswer)));

  // The other monster gone meanwhile: the summon stands alone.
  Board gone;
  Card second = gone.Place(me, LOCATION_GRAVE, kAnswer);
  Card back = gone.Place(me, LOCATION_GRAVE, kReptile);
  Card leaving = gone.Place(me, LOCATION_MZONE, Plain{});
  gone.Activate(second).Meanwhile([&] { Duel::SendtoHand(leaving, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_MZONE));
}

// The small one searches a Mitsurugi Spell or Trap when summoned or Tributed, once per turn for the
// three; it is Tributed in place of its controller's face-up Reptiles, saving all at once.
// Its search reads nothing of itself: banished and returned, or taken, while the search waits,
// it still finds the Spell or Trap for its player.
TEST(Mitsurugi, TheSmallOnesSearchWhileItWaits) {
  for (const WhileItWaits& meanwhile : {kBanishedAndReturned, kTaken}) {
    SCOPED_TRACE(meanwhile.what);
    Board board;
    Card small = board.Place(me, LOCATION_HAND, kSmall);
    Card trap = board.Place(me, LOCATION_DECK, kMitsurugiTrap);
    board.Summon(small)
        .Trigger(small)
        .Meanwhile([&] { meanwhile.befalls(small); })
        .By(me)
        .Choose({trap})
        .Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_HAND) && trap.IsControler(me));
  }
}

TEST(Mitsurugi, TheSmallOneSearchesAndStandsIn) {
  Board board;
  Card small = board.Place(me, LOCATION_HAND, kSmall);
  board.Place(me, LOCATION_DECK, kMitsurugi);
  Card trap = board.Place(me, LOCATION_DECK, kMitsurugiTrap);
  board.Place(me, LOCATION_DECK, kMitsurugiTrap);
  board.Summon(small).Trigger(small).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  board.Tribute(me, small).NeverOffering(small).Resolve();

  Board saved;
  Card stand_in = saved.Place(me, LOCATION_MZONE, kSmall);
  Card a = saved.Place(me, LOCATION_MZONE, kReptile);
  Card b = saved.Place(me, LOCATION_MZONE, kReptile);
  Card warrior = saved.Place(me, LOCATION_MZONE, Plain{});
  saved.Destroy(opponent, Group({a, b, warrior})).By(me).Yes().Resolve();
  EXPECT_TRUE(stand_in.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsOnField() && b.IsOnField());
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));

  // Once per turn by name: a second copy does not stand in the same turn.
  Card other = saved.Place(me, LOCATION_MZONE, kSmall);
  saved.Destroy(opponent, a).NeverOffering(other).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE));

  // Tributed in the middle of an effect that goes on, it still searches.
  Board middle;
  Card tributed = middle.Place(me, LOCATION_MZONE, kSmall);
  Card found = middle.Place(me, LOCATION_DECK, kMitsurugiTrap);
  Card after = middle.Place(me, LOCATION_HAND);
  middle.TributeAmidEffect(me, tributed, after).Trigger(tributed).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));

  Board alone;
  Card itself = alone.Place(me, LOCATION_MZONE, kSmall);
  Card warrior2 = alone.Place(me, LOCATION_MZONE, Plain{});
  alone.Destroy(opponent, Group({itself, warrior2})).Resolve();
  EXPECT_TRUE(itself.IsLocation(LOCATION_GRAVE));
}

// Special Summoned, the destroyer may destroy all of the opponent's monsters.
TEST(Mitsurugi, TheDestroyerClearsTheOpponentsMonsters) {
  Board board;
  Card destroyer = board.Place(me, LOCATION_GRAVE, kDestroyer);
  Card a = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card b = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(destroyer, after, {.ignore_revive_limit = true})
      .Trigger(destroyer)
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsOnField());
  // Once per turn by name: summoned again this turn, a copy is offered nothing.
  board.Place(opponent, LOCATION_MZONE, Plain{});
  Card second = board.Place(me, LOCATION_GRAVE, kDestroyer);
  board.SummonByEffect(second, {.ignore_revive_limit = true}).NeverOffering(second).Resolve();
}

// When the opponent activates an effect, they choose a discard or the negation; with nothing to
// discard it is the negation.
TEST(Mitsurugi, TheDestroyerMakesTheOpponentChoose) {
  for (int way : {0, 1, 2}) {
    Board board({.turn_player = opponent});
    Card destroyer = board.Place(me, LOCATION_MZONE, kDestroyer);
    Card monster = board.Place(opponent, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
    Ignition(monster, LOCATION_MZONE).Does(action::Recover(100)).Register();
    Card held = way == 2 ? Card() : board.Place(opponent, LOCATION_HAND, Plain{});
    Play play = board.Activate(monster).Respond(destroyer).By(opponent);
    if (way == 0) (void)play.Option(aux::Stringid(kDestroyer, 3)).Choose({held});
    if (way == 1) (void)play.Option(aux::Stringid(kDestroyer, 4));
    play.Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), way == 0 ? 8100 : 8000) << way;
    if (held) {
      EXPECT_EQ(held.IsLocation(LOCATION_GRAVE), way == 0);
    }
    // Once per turn by name: the opponent's next activation goes unanswered.
    board.Activate(monster).NeverOffering(destroyer).Resolve();
  }
}

// The shrine keeps Mitsurugi Ritual monsters from being targeted by the opponent's monsters that
// came from the Extra Deck.
TEST(Mitsurugi, TheShrineShieldsRitualsFromExtraDeckMonsters) {
  for (bool from_extra : {true, false}) {
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_SZONE, kShrine, {.position = POS_FACEUP});
    Card ritual = board.Place(me, LOCATION_MZONE, kLowerer);
    Card plain = board.Place(me, LOCATION_MZONE, Plain{});
    Card monster = from_extra
                       ? board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FUSION},
                                     {.summoned = SUMMON_TYPE_FUSION})
                       : board.Place(opponent, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
    Ignition(monster, LOCATION_MZONE)
        .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
        .Register();
    board.Activate(monster)
        .Offering(from_extra ? std::initializer_list<Card>{plain}
                             : std::initializer_list<Card>{ritual, plain})
        .Choose({plain})
        .Resolve();
    EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  }
}

// It shuffles 4 Mitsurugi cards of other names back, and then the opponent Tributes a monster.
TEST(Mitsurugi, TheShrineRecyclesAndTheOpponentTributes) {
  Board board;
  Card shrine = board.Place(me, LOCATION_SZONE, kShrine, {.position = POS_FACEUP});
  board.Place(me, LOCATION_GRAVE, kShrine);
  Card a = board.Place(me, LOCATION_GRAVE, kMitsurugi);
  Card b = board.Place(me, LOCATION_GRAVE, kMitsurugi);
  Card c = board.Place(me, LOCATION_GRAVE, kMitsurugiTrap);
  EXPECT_FALSE(board.CanActivate(shrine));
  Card d = board.Place(me, LOCATION_GRAVE, kMitsurugi);
  Card x = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card y = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(shrine).Choose({a, b, c, d}).By(opponent).Choose({y}).Resolve();
  for (Card card : {a, b, c, d}) EXPECT_TRUE(card.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(y.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(x.IsOnField());
  for (int i = 0; i < 4; ++i) board.Place(me, LOCATION_GRAVE, kMitsurugi);
  EXPECT_FALSE(board.CanActivate(shrine));
}

// What the Small One and the Tributed large ones search, and what the Lowerer summons and
// Tributes, are declared for no player: here the cards are the opponent's.
TEST(Mitsurugi, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto searched = [] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); };
  {
    Board board({.turn_player = opponent});
    Card small = board.Place(opponent, LOCATION_HAND, kSmall);
    board.Place(opponent, LOCATION_DECK, kMitsurugiTrap);
    board.Summon(small).Trigger(small).Inspect(searched).Resolve();
  }
  for (Passcode large : {kLowerer, kDestroyer}) {
    SCOPED_TRACE(large);
    Board board({.turn_player = opponent});
    Card monster = board.Place(opponent, LOCATION_MZONE, large);
    board.Place(opponent, LOCATION_DECK, kMitsurugiTrap);
    board.Tribute(opponent, monster).Trigger(monster).Inspect(searched).No().Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card lowerer = board.Place(opponent, LOCATION_HAND, kLowerer);
    board.Place(opponent, LOCATION_DECK, kMitsurugi);
    board.Activate(lowerer)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK);
          ExpectDeclaredFrom(1, CATEGORY_RELEASE, 1, PLAYER_0, LOCATION_MZONE);
        })
        .Resolve();
  }
}

}  // namespace
