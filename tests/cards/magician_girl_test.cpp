#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kGirl = 20747792;

const Plain kMagicianGirl = {.type = TYPE_EFFECT, .setcodes = {SET_MAGICIAN_GIRL}};

TEST(MagicianGirl, ANormalSummonSearchesAMagicianGirlMonster) {
  Board board;
  Card girl = board.Place(me, LOCATION_HAND, kGirl);
  Card monster = board.Place(me, LOCATION_DECK, kMagicianGirl);
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL, .setcodes = {SET_MAGICIAN_GIRL}});
  board.Summon(girl).Trigger(girl).Offering({monster}).Choose({monster}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(monster, opponent));
}

// Targeted by the opponent's effect it turns to Defense Position and calls another Magician Girl
// from the Deck; the attack that follows in the same turn finds its count used.
TEST(MagicianGirl, TheOpponentsTargetingCallsAnotherMagicianGirlOncePerTurn) {
  Board board({.turn_player = opponent});
  Card girl = board.Place(me, LOCATION_MZONE, kGirl);
  Card called = board.Place(me, LOCATION_DECK, kMagicianGirl);
  board.Place(me, LOCATION_DECK, kGirl);
  board.Place(me, LOCATION_DECK, kMagicianGirl);
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 500});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Activate(trap).Choose({girl}).Respond(girl).Choose({called}).Resolve();
  EXPECT_TRUE(girl.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE) && called.IsControler(me));
  Card second = board.Place(me, LOCATION_MZONE, kGirl);
  board.Attack(attacker, second).Respond(second).By(opponent).No().Resolve();
  EXPECT_TRUE(second.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(MagicianGirl, AnAttackByTheOpponentCallsToo) {
  Board board({.turn_player = opponent});
  Card girl = board.Place(me, LOCATION_MZONE, kGirl, {.position = POS_FACEUP_DEFENSE});
  Card called = board.Place(me, LOCATION_DECK, kMagicianGirl);
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 500});
  board.Attack(attacker, girl).Respond(girl).By(opponent).No().Resolve();
  EXPECT_TRUE(girl.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

// The two answers share one count: targeted, it does not answer the attack that follows.
TEST(MagicianGirl, TargetingAndAttackShareOneCount) {
  Board board({.turn_player = opponent});
  Card girl = board.Place(me, LOCATION_MZONE, kGirl);
  board.Affect(girl, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.Fill(me, LOCATION_DECK, 2, kMagicianGirl);
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 500});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Activate(trap).Choose({girl}).Respond(girl).ChooseAny().Resolve();
  EXPECT_TRUE(girl.IsPosition(POS_FACEUP_DEFENSE));
  board.Attack(attacker, girl).NeverOffering(girl).Resolve();
}

TEST(MagicianGirl, GoneBeforeItResolvesItCallsNothing) {
  Board board({.turn_player = opponent});
  Card girl = board.Place(me, LOCATION_MZONE, kGirl);
  Card called = board.Place(me, LOCATION_DECK, kMagicianGirl);
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 500});
  board.Attack(attacker, girl)
      .Respond(girl)
      .Meanwhile([&] { Duel::SendtoHand(girl, REASON_EFFECT); })
      .By(opponent)
      .No()
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_DECK));
}

TEST(MagicianGirl, ItsOwnPlayersTargetingDoesNotCall) {
  Board board;
  Card girl = board.Place(me, LOCATION_MZONE, kGirl);
  board.Place(me, LOCATION_DECK, kMagicianGirl);
  Card trap = board.PlaceQuick(me, TYPE_TRAP, action::DestroyTarget(Yours(LOCATION_MZONE)));
  board.Activate(trap).Choose({girl}).NeverOffering(girl).Resolve();
}

// The search and the call from the Deck are declared for no player: here the Girl is the
// opponent's.
TEST(MagicianGirl, TheSearchAndTheCallAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card girl = board.Place(opponent, LOCATION_HAND, kGirl);
    board.Place(opponent, LOCATION_DECK, kMagicianGirl);
    board.Summon(girl)
        .Trigger(girl)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board;
    Card girl = board.Place(opponent, LOCATION_MZONE, kGirl, {.position = POS_FACEUP_DEFENSE});
    board.Place(opponent, LOCATION_DECK, kMagicianGirl);
    Card attacker = board.Place(me, LOCATION_MZONE, Plain{.attack = 500});
    board.Attack(attacker, girl)
        .Respond(girl)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .By(me)
        .No()
        .Resolve();
  }
}

}  // namespace

namespace {
// While its answer to the attack waits: turned face-down and up it is still the card that answers,
// and calls; banished and returned it is a new card, and calls nothing.
TEST(MagicianGirl, WhileItsAnswerToTheAttackWaits) {
  struct Case {
    WhileItWaits meanwhile;
    bool calls;
  };
  for (const Case& row : {Case{kTurnedFaceDownAndUp, true}, Case{kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board({.turn_player = opponent});
    Card girl = board.Place(me, LOCATION_MZONE, kGirl, {.position = POS_FACEUP_DEFENSE});
    Card called = board.Place(me, LOCATION_DECK, kMagicianGirl);
    Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 500});
    board.Attack(attacker, girl)
        .Respond(girl)
        .Meanwhile([&] { row.meanwhile.befalls(girl); })
        .By(opponent)
        .No()
        .Resolve();
    EXPECT_EQ(called.IsLocation(LOCATION_MZONE), row.calls);
  }
}
// Banished and returned by the cost of an earlier link as it is attacked, it is a new card that no
// attack targeted, though the battle still names it: it does not answer.
TEST(MagicianGirl, BackAfterItLeftItDoesNotAnswerTheAttack) {
  Board board({.turn_player = opponent});
  Card girl = board.Place(me, LOCATION_MZONE, kGirl, {.position = POS_FACEUP_DEFENSE});
  Card called = board.Place(me, LOCATION_DECK, kMagicianGirl);
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 500});
  Quick(attacker, LOCATION_MZONE, EVENT_BE_BATTLE_TARGET)
      .SetCountLimit(1)
      .SetCost([&](const Call& call) {
        if (!call.IsProbe()) BanishAndReturn(girl);
        return true;
      })
      .SetOperation({})
      .Register();
  board.Attack(attacker, girl).Respond(attacker).NeverOffering(girl).By(opponent).No().Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_DECK));
}

}  // namespace
