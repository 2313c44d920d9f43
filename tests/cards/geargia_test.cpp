#include "board.h"

namespace {

constexpr Passcode kCaller = 1045143, kBreaker = 19891310, kSearcher = 28912357, kRally = 29087919;

Plain Geargia(int level) {
  return {.setcodes = {SET_GEARGIA}, .race = RACE_MACHINE, .level = level};
}

Plain Geargiano(Passcode code) {
  return {.code = code, .setcodes = {SET_GEARGIANO}, .race = RACE_MACHINE, .level = 4};
}

// A Normal or a Flip Summon calls a Geargia from the hand or the Graveyard, in Defense Position.
TEST(Geargia, TheCallerBringsAGeargiaInDefenseOnANormalOrFlipSummon) {
  for (bool flip : {false, true}) {
    Board board;
    Card caller = flip
                      ? board.Place(me, LOCATION_MZONE, kCaller, {.position = POS_FACEDOWN_DEFENSE})
                      : board.Place(me, LOCATION_HAND, kCaller);
    Card fallen = board.Place(me, LOCATION_GRAVE, Geargia(4));
    Card held = board.Place(me, LOCATION_HAND, Geargia(4));
    board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE});  // not a Geargia
    (flip ? board.Reposition(caller) : board.Summon(caller))
        .Trigger(caller)
        .Offering({fallen, held})
        .Choose(fallen)
        .Resolve();
    EXPECT_EQ(fallen.GetPosition(), POS_FACEUP_DEFENSE);
    EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
  }
}

TEST(Geargia, TheCallerMayDecline) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card fallen = board.Place(me, LOCATION_GRAVE, Geargia(4));
  board.Summon(caller).Decline(caller).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_GRAVE));
}

// Level 4 or lower Machines, from the Deck or the Graveyard, once per turn.
TEST(Geargia, TheSearcherAddsALowMachineOncePerTurn) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kSearcher);
  board.Attach(xyz);
  board.Attach(xyz);
  Card low = board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE, .level = 4});
  Card other = board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = 3});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE, .level = 5});
  board.Place(me, LOCATION_DECK, {.race = RACE_WARRIOR, .level = 4});
  board.Activate(xyz).ChooseAny().Offering({low, other}).Choose(low).Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(low, opponent));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  EXPECT_FALSE(board.CanActivate(xyz));
}

// Leaving the field face-up, the searcher revives a Level 3 or lower Geargia; the breaker fetches
// another Geargia card, never itself.
TEST(Geargia, TheXyzMonstersLeaveSomethingBehind) {
  {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kSearcher);
    Card three = board.Place(me, LOCATION_GRAVE, Geargia(3));
    Card two = board.Place(me, LOCATION_GRAVE, Geargia(2));
    board.Place(me, LOCATION_GRAVE, Geargia(4));
    board.Destroy(opponent, xyz).Trigger(xyz).Offering({three, two}).Choose(three).Resolve();
    EXPECT_TRUE(three.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kBreaker);
    Card spell = board.Place(me, LOCATION_GRAVE, kRally);
    Card monster = board.Place(me, LOCATION_GRAVE, Geargia(4));
    board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE});
    board.Destroy(opponent, xyz).Trigger(xyz).Offering({spell, monster}).Choose(spell).Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  }
  {  // destroyed by battle, in the Damage Step
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kSearcher);
    Card three = board.Place(me, LOCATION_GRAVE, Geargia(3));
    board.Attack(xyz, board.Place(opponent, LOCATION_MZONE, {.attack = 3000}))
        .Trigger(xyz)
        .Resolve();
    EXPECT_TRUE(three.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kSearcher);
    Card three = board.Place(me, LOCATION_GRAVE, Geargia(3));
    board.Destroy(opponent, xyz).Decline(xyz).Resolve();
    EXPECT_TRUE(three.IsLocation(LOCATION_GRAVE));
  }
}

// In a battle of the player's Machine, in either player's turn: the opponent's cards lose their
// effects, and the opponent can activate nothing, until the Damage Step ends.
TEST(Geargia, TheBreakerShutsTheOpponentDownForTheBattle) {
  for (Player turn : {me, opponent}) {
    Board board({.turn_player = turn});
    Card xyz = board.Place(me, LOCATION_MZONE, kBreaker);
    board.Attach(xyz);
    Card machine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 1500});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
    SingleEffect(theirs, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(1000).Register();
    bool locked = false;
    Action look{.operation = [l = &locked](const Call&) {
      *l = bool(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_CANNOT_ACTIVATE));
    }};
    Card probe = board.PlaceQuick(me, TYPE_TRAP, look);
    auto resolved = [theirs] { return theirs.IsDisabled(); };
    Play play = turn == me ? board.Attack(machine, theirs) : board.Attack(theirs, machine);
    play.Respond(xyz).RespondWhen(resolved, probe).Resolve();
    EXPECT_TRUE(locked);
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));  // it lost its 1000 ATK for the battle
    EXPECT_FALSE(theirs.IsDisabled());
  }
}

TEST(Geargia, TheBreakerNeedsItsMachineInTheBattle) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kBreaker);
  board.Attach(xyz);
  Card warrior = board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  board.Attack(warrior, board.Place(opponent, LOCATION_MZONE, {})).NeverOffering(xyz).Resolve();
}

// Two or more Geargiano of different names arrive and become the materials of one Xyz Monster.
TEST(Geargia, TheRallyRevivesGeargianoAndXyzSummonsWithThem) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRally);
  Card a = board.Place(me, LOCATION_GRAVE, Geargiano(910001));
  Card b = board.Place(me, LOCATION_GRAVE, Geargiano(910002));
  board.Place(me, LOCATION_GRAVE, Geargiano(910003));
  board.Place(me, LOCATION_GRAVE, Geargiano(910004));
  Card xyz = board.Place(me, LOCATION_EXTRA, kSearcher);
  board.Place(me, LOCATION_EXTRA, kSearcher);
  Card second = board.Place(me, LOCATION_HAND, kRally);
  board.Activate(spell).Choose({a, b}).Choose(xyz).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(xyz.GetOverlayGroup().IsContains(a) && xyz.GetOverlayGroup().IsContains(b));
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Geargia, TheRallyNeedsTwoNamesTwoZonesAndAnXyzMonster) {
  enum Case { kTwoZones, kSameName, kOneAtATime, kOneZone, kNoXyz };
  for (Case c : {kTwoZones, kSameName, kOneAtATime, kOneZone, kNoXyz}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kRally);
    board.Place(me, LOCATION_GRAVE, Geargiano(910001));
    board.Place(me, LOCATION_GRAVE, Geargiano(c == kSameName ? 910001 : 910002));
    if (c != kNoXyz) board.Place(me, LOCATION_EXTRA, kSearcher);
    if (c == kOneAtATime) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    board.Fill(me, LOCATION_MZONE, c == kOneZone ? 4 : c == kTwoZones ? 3 : 0);
    EXPECT_EQ(board.CanActivate(spell), c == kTwoZones) << c;
  }
}

// Under the one-at-a-time rule by resolution, two targets are not summoned at all.
TEST(Geargia, TheRallySummonsNothingOneAtATime) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRally);
  Card a = board.Place(me, LOCATION_GRAVE, Geargiano(910001));
  Card b = board.Place(me, LOCATION_GRAVE, Geargiano(910002));
  board.Place(me, LOCATION_EXTRA, kSearcher);
  board.Activate(spell)
      .Choose({a, b})
      .Meanwhile([&] { board.Affect(me, CARD_BLUEEYES_SPIRIT); })
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsLocation(LOCATION_GRAVE));
}

// A target that left the Graveyard is not summoned; the one that arrived makes no Xyz Monster that
// needs two, and the player then is not held to the one-at-a-time rule.
TEST(Geargia, TheRallySummonsWhatIsLeft) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRally);
  Card a = board.Place(me, LOCATION_GRAVE, Geargiano(910001));
  Card b = board.Place(me, LOCATION_GRAVE, Geargiano(910002));
  Card xyz = board.Place(me, LOCATION_EXTRA, kSearcher);
  board.Activate(spell)
      .Choose({a, b})
      .Meanwhile([&] {
        Duel::Remove(b, POS_FACEUP, REASON_EFFECT);
        board.Affect(me, CARD_BLUEEYES_SPIRIT);
      })
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(xyz.IsLocation(LOCATION_EXTRA));
}

// What the Caller revives or summons and what the searcher adds are chosen at resolution and
// declared for no player: here the cards are the opponent's.
TEST(Geargia, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
    board.Place(opponent, LOCATION_GRAVE, Geargia(4));
    board.Summon(caller)
        .Trigger(caller)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_GRAVE | LOCATION_HAND);
        })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card xyz = board.Place(opponent, LOCATION_MZONE, kSearcher);
    board.Attach(xyz);
    board.Place(opponent, LOCATION_DECK, {.race = RACE_MACHINE, .level = 3});
    board.Activate(xyz)
        .ChooseAny()
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_GRAVE | LOCATION_DECK);
        })
        .ChooseAny()
        .Resolve();
  }
}

// The quick effect names its battle hint once, as the one mask read in both turns.
TEST(Geargia, TheBreakerGivesItsBattleHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_MZONE, kBreaker), EFFECT_TYPE_QUICK_O, LOCATION_MZONE,
                    TIMING_ATTACK | TIMING_BATTLE_PHASE, TIMING_ATTACK | TIMING_BATTLE_PHASE);
}

}  // namespace
