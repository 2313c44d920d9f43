/*
 * Exercises three cards against a simulated duel: a Continuous Spell, a Link-1 monster and a
 * monster that copies Link monsters. Each test builds its own Board, places the cards that matter
 * and then either asks whether a move is open or scripts a play. A script starts with an action
 * such as Activate, Attack or EndTurn, lists the expected offers and answers in order, and closes
 * with Resolve, after which the locations, reasons and life points are checked. Near-miss cards
 * stand beside the right ones so that a condition that is too loose fails the test. The tests
 * share nothing but the constants at the top.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kGarden = 27946124, kGuard = 28168762, kTwin = 30013902;

// It names no type, and the tests count on that default passing as a Normal Monster; the cases
// that must be refused add TYPE_EFFECT.
const Plain kPlantNormal = {.race = RACE_PLANT, .level = 4};
// The level field holds the Link Rating here. The bottom marker matters in the damage test, where
// it has to reach the guard's zone from an Extra Monster Zone.
const Plain kSunavalonLink = {.type = TYPE_LINK | TYPE_EFFECT,
                              .setcodes = {SET_SUNAVALON},
                              .race = RACE_PLANT,
                              .level = 1,
                              .markers = LINK_MARKER_BOTTOM};

// ---- The Continuous Spell

TEST(Sunavalon, TheGardenNeedsASunavalonLinkMonsterAndAHandCard) {
  struct Case {
    Plain monster;
    bool other_card;
    bool offered;
  };
  // The refused cases lack, in turn, a second hand card, the archetype and the Link type.
  for (auto [monster, other_card, offered] :
       {Case{kSunavalonLink, true, true},
        {kSunavalonLink, false, false},
        {{.type = TYPE_LINK | TYPE_EFFECT, .race = RACE_PLANT, .level = 2}, true, false},
        {{.type = TYPE_EFFECT, .setcodes = {SET_SUNAVALON}}, true, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, monster);
    Card garden = board.Place(me, LOCATION_HAND, kGarden);
    // Without this card the hand still holds the garden itself, so the refusal shows that the
    // garden cannot pay its own cost.
    if (other_card) board.Place(me, LOCATION_HAND, kPlantNormal);
    EXPECT_EQ(board.CanActivate(garden), offered);
  }
  Board board;
  board.Place(me, LOCATION_MZONE, kSunavalonLink);
  Card garden = board.Place(me, LOCATION_HAND, kGarden);
  Card sent = board.Place(me, LOCATION_HAND, kPlantNormal);
  board.Activate(garden).Resolve();
  EXPECT_TRUE(garden.IsLocation(LOCATION_SZONE) && garden.IsFaceup());
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE) && sent.IsReason(REASON_COST));
  // The cost sends the card without discarding it, so effects that look for a discard must not see
  // one here.
  EXPECT_FALSE(sent.IsReason(REASON_DISCARD));
}

// Only Plants come out of the Extra Deck: the lock asks the current race, the marker the printed.
TEST(Sunavalon, TheGardenLetsOnlyPlantsOutOfTheExtraDeck) {
  Board board;
  board.Place(me, LOCATION_SZONE, kGarden, {.position = POS_FACEUP});
  Card plant = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .race = RACE_PLANT});
  Card beast = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .race = RACE_BEAST});
  // Printed as a Beast but now a Plant, this card separates the two questions: the lock lets it
  // through, yet it still carries the marker.
  Card turned = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .race = RACE_BEAST});
  board.Affect(turned, EFFECT_CHANGE_RACE, RACE_PLANT);
  // A Beast outside the Extra Deck, to show that the lock leaves Special Summons from the hand
  // alone.
  Card in_hand = board.Place(me, LOCATION_HAND, {.race = RACE_BEAST});
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, plant));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, beast));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, turned));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, in_hand));
  EXPECT_TRUE(beast.IsHasEffect(CARD_CLOCK_LIZARD) && turned.IsHasEffect(CARD_CLOCK_LIZARD));
  EXPECT_FALSE(plant.IsHasEffect(CARD_CLOCK_LIZARD));
  // The same kind of Beast in the opponent's Extra Deck stays free, because the lock binds the
  // garden's controller alone.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(
      opponent, board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .race = RACE_BEAST})));
}

TEST(Sunavalon, TheGardenRevivesALowPlantNormalMonsterOncePerTurn) {
  Board board;
  Card garden = board.Place(me, LOCATION_SZONE, kGarden, {.position = POS_FACEUP});
  Card wanted = board.Place(me, LOCATION_GRAVE, kPlantNormal);
  Card other = board.Place(me, LOCATION_GRAVE, kPlantNormal);
  // This card and the next two each miss one condition: level 5 is one too high, the second is an
  // Effect Monster, the third is a Beast. None of them may appear in the offer below.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT, .level = 5});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .race = RACE_PLANT, .level = 4});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_BEAST, .level = 4});
  // Index 1 selects the revival; the card's own activation is reached without an index in the
  // first test.
  board.Activate(garden, 1).Offering({wanted, other}).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  // The other Plant is still in the Graveyard as a legal choice, so the refusal comes from the
  // limit on uses and not from a lack of targets.
  EXPECT_FALSE(board.CanActivate(garden, 1));

  // A copy that has left before its effect resolves revives nothing.
  Board gone;
  Card second = gone.Place(me, LOCATION_SZONE, kGarden, {.position = POS_FACEUP});
  Card kept = gone.Place(me, LOCATION_GRAVE, kPlantNormal);
  gone.Activate(second, 1).Meanwhile([second] { Duel::Destroy(second, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
}

// In the End Phase of the opponent's turn only, the garden may go to the Graveyard to Set a
// Continuous Trap from there.
TEST(Sunavalon, TheGardenSetsAContinuousTrapInTheOpponentsEndPhase) {
  const Plain continuous = {.type = TYPE_TRAP | TYPE_CONTINUOUS};
  {
    Board board;
    Card garden = board.Place(me, LOCATION_SZONE, kGarden, {.position = POS_FACEUP});
    // A legal trap is waiting here too, so the missing offer can be put down to the End Phase
    // being my own.
    board.Place(me, LOCATION_GRAVE, continuous);
    board.EndTurn().NeverOffering(garden).Resolve();
  }
  Board board({.turn_player = opponent});
  Card garden = board.Place(me, LOCATION_SZONE, kGarden, {.position = POS_FACEUP});
  Card trap = board.Place(me, LOCATION_GRAVE, continuous);
  // A Trap without TYPE_CONTINUOUS, which the offer must leave out.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  // The turn is the opponent's, so By(me) hands the following answers to the garden's controller.
  board.EndTurn().By(me).Trigger(garden).Offering({trap}).Choose({trap}).Resolve();
  EXPECT_TRUE(garden.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
}

// ---- The Link-1 guard

TEST(Sunavalon, TheGuardIsMadeOfOnePlantNormalMonster) {
  for (auto [material, summoned] : {std::pair(kPlantNormal, true),
                                    {Plain{.race = RACE_BEAST}, false},
                                    {Plain{.type = TYPE_EFFECT, .race = RACE_PLANT}, false}}) {
    Board board;
    Card guard = board.Place(me, LOCATION_EXTRA, kGuard);
    // This is the sole monster on the field, so the answer depends on whether it alone can serve
    // as the material.
    board.Place(me, LOCATION_MZONE, material);
    EXPECT_EQ(board.CanSpecialSummon(guard), summoned);
  }
}

// A face-up Sunavalon Link monster of its controller that leaves by an effect takes the guard with
// it; by battle, by a cost or on the opponent's side, it does not.
TEST(Sunavalon, TheGuardFallsWithASunavalonLinkMonsterThatAnEffectRemoves) {
  for (bool by_effect : {true, false}) {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    Card link = board.Place(me, LOCATION_MZONE, kSunavalonLink);
    if (by_effect) {
      // Forced expects a mandatory trigger, with no choice left to the guard's controller.
      board.Destroy(opponent, link).Forced(guard).Resolve();
    } else {
      // The link is sent with REASON_COST and no REASON_EFFECT, so the guard must not react
      // although the link leaves the field all the same.
      board.Do(me, [link](const Call&) { Duel::SendtoGrave(link, REASON_COST); })
          .NeverOffering(guard)
          .Resolve();
    }
    EXPECT_EQ(guard.IsLocation(LOCATION_GRAVE), by_effect);
  }
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kSunavalonLink);
  Card plain_link = board.Place(me, LOCATION_MZONE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 2});
  // Both near misses go in one event: a Sunavalon Link monster on the wrong side and a Link
  // monster of mine outside the archetype. Neither may set off the guard, alone or together.
  board.Destroy(opponent, Group(theirs).AddCard(plain_link)).NeverOffering(guard).Resolve();
  Card mine = board.Place(me, LOCATION_MZONE, kSunavalonLink);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The turn has to pass first so that the opponent's monster can attack.
  board.EndTurn().Resolve();
  board.Attack(attacker, mine).NeverOffering(guard).Resolve();
  EXPECT_TRUE(guard.IsOnField());
}

// Its own destruction holds the guard itself: turned face-down and up, or taken, while the link
// waits it still falls; banished and returned it is a new card and stays.
TEST(Sunavalon, TheGuardFallsOnlyWhileItStaysTheSameCard) {
  struct Case {
    WhileItWaits befalls;
    bool falls;
  };
  for (auto [befalls, falls] :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    // All three cases run through the same check, so the trace tells which one failed.
    SCOPED_TRACE(befalls.what);
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    Card link = board.Place(me, LOCATION_MZONE, kSunavalonLink);
    board.Destroy(opponent, link)
        .Forced(guard)
        .Meanwhile([&] { befalls.befalls(guard); })
        .Resolve();
    // In the last case the guard has come back as a new card, which the waiting effect no longer
    // holds, so it must not be in the Graveyard.
    EXPECT_EQ(guard.IsLocation(LOCATION_GRAVE), falls);
  }
}

// Attacked while a Sunavalon Link monster points to it, the guard may halve its controller's
// battle damage from that battle.
TEST(Sunavalon, TheGuardHalvesTheDamageWhileASunavalonLinkPointsToIt) {
  // It keeps the bottom marker and loses just the archetype, so the third case still points to the
  // guard and fails on the archetype alone.
  Plain plain_link = kSunavalonLink;
  plain_link.setcodes = {};
  Plain theirs = kSunavalonLink;
  theirs.markers = LINK_MARKER_TOP;
  struct Case {
    Player owner;
    Plain link;
    bool pointed;
  };
  // From the opponent's right Extra Monster Zone, a top marker points to my zone 1.
  for (auto [owner, link, pointed] :
       {Case{me, kSunavalonLink, true}, {opponent, theirs, true}, {me, plain_link, false}}) {
    Board board({.turn_player = opponent});
    Card guard = board.Place(me, LOCATION_MZONE, kGuard, {.sequence = 1});
    // My zone 0 and the opponent's zone 1 are the same place on the table, seen from opposite
    // sides. It lies in front of my zone 1, where the guard stands, so the sequence has to change
    // with the owner.
    board.Place(owner, LOCATION_EMZONE, link, {.sequence = owner == me ? 0 : 1});
    // Surviving the battle keeps the guard's other trigger, the one for being destroyed by battle,
    // out of the script. Otherwise NeverOffering could fail for a reason unrelated to the halving.
    board.Affect(guard, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    // An odd value exposes the rounding: half of 2001 is 1000.5, which becomes 1001 and leaves
    // 6999 life points; without the effect 5999 remain.
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2001});
    Play play = board.Attack(attacker, guard).By(me);
    (pointed ? play.Trigger(guard) : play.NeverOffering(guard)).Resolve();
    EXPECT_EQ(Duel::GetLP(me), pointed ? 8000 - 1001 : 8000 - 2001);
  }
}

TEST(Sunavalon, TheGuardDestroyedByBattleEndsTheBattlePhase) {
  for (bool used : {true, false}) {
    Board board({.turn_player = opponent});
    // No Link monster points to the guard, so the halving is not open and the trigger used below
    // is the one for its destruction.
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    // Decline expects the offer and turns it down, unlike NeverOffering, which expects none; the
    // effect is thus shown to be optional.
    Play play = board.Attack(attacker, guard).By(me);
    (used ? play.Trigger(guard) : play.Decline(guard)).Resolve();
    EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::IsBattlePhase(), !used);
  }
  // The stop asks nothing of the guard once its link is made: banished meanwhile, it still ends it.
  Board board({.turn_player = opponent});
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, guard)
      .By(me)
      .Trigger(guard)
      .Meanwhile([&] { Duel::Remove(guard, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(Duel::IsBattlePhase());
}

// ---- The monster that copies a Link monster

TEST(Sunavalon, TheTwinComesOutOfTheHandBesideAPlantNormalMonster) {
  struct Case {
    Plain monster;
    Position position;
    bool offered;
  };
  // The refused cases are the right monster face-down, a Plant Effect Monster and a Beast.
  for (auto [monster, position, offered] :
       {Case{kPlantNormal, POS_FACEUP_ATTACK, true},
        {kPlantNormal, POS_FACEDOWN_DEFENSE, false},
        {{.type = TYPE_EFFECT, .race = RACE_PLANT}, POS_FACEUP_ATTACK, false},
        {{.race = RACE_BEAST}, POS_FACEUP_ATTACK, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, monster, {.position = position});
    Card twin = board.Place(me, LOCATION_HAND, kTwin);
    Card second = board.Place(me, LOCATION_HAND, kTwin);
    EXPECT_EQ(board.CanActivate(twin), offered);
    if (!offered) continue;
    board.Activate(twin).Resolve();
    EXPECT_TRUE(twin.IsLocation(LOCATION_MZONE));
    // The Plant that opened the door is still face-up, so the second copy is held back by a limit
    // shared between copies of the card.
    EXPECT_FALSE(board.CanActivate(second));
  }
}

// From the Graveyard it summons, with its effects negated, a copy of a linked Sunavalon or Sunvine
// Link-2 or lower monster; then only Plants may be Special Summoned this turn, even when nothing
// came.
TEST(Sunavalon, TheTwinSummonsANegatedCopyOfALinkedLinkMonster) {
  const Plain sunvine = {.code = 900500,
                         .type = TYPE_LINK | TYPE_EFFECT,
                         .setcodes = {SET_SUNVINE},
                         .race = RACE_PLANT,
                         .level = 2,
                         .markers = LINK_MARKER_LEFT | LINK_MARKER_RIGHT};
  Board board;
  Card twin = board.Place(me, LOCATION_GRAVE, kTwin);
  // From zone 1 the left marker reaches zone 0, where the Plant is placed next; that makes this
  // monster linked.
  Card link = board.Place(me, LOCATION_MZONE, sunvine, {.sequence = 1});
  board.Place(me, LOCATION_MZONE, kPlantNormal, {.sequence = 0});
  // It is built from the same Plain as the target, code included, which is what makes it a copy.
  Card copy = board.Place(me, LOCATION_EXTRA, sunvine);
  Card beast = board.Place(me, LOCATION_HAND, {.race = RACE_BEAST});
  Card second = board.Place(me, LOCATION_GRAVE, kTwin);
  // A spare copy stays in the Extra Deck, and the target is still linked, so the refusal of the
  // second twin below cannot come from having nothing to summon.
  board.Place(me, LOCATION_EXTRA, sunvine);
  board.Activate(twin).Choose({link}).Choose({copy}).Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE) && copy.IsDisabled() && copy.IsControler(me));
  // The Beast is in the hand, so this lock reaches beyond the Extra Deck, unlike the garden's.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, beast));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kPlantNormal)));
  EXPECT_FALSE(board.CanActivate(second));
  // The lock ends with the turn, after which the same Beast may be summoned again.
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, beast));
}

TEST(Sunavalon, TheTwinsLockFollowsEvenWhenTheTargetIsGone) {
  const Plain sunavalon = {.code = 900501,
                           .type = TYPE_LINK | TYPE_EFFECT,
                           .setcodes = {SET_SUNAVALON},
                           .race = RACE_PLANT,
                           .level = 2,
                           .markers = LINK_MARKER_LEFT};
  Board board;
  Card twin = board.Place(me, LOCATION_GRAVE, kTwin);
  Card link = board.Place(me, LOCATION_MZONE, sunavalon, {.sequence = 1});
  board.Place(me, LOCATION_MZONE, kPlantNormal, {.sequence = 0});
  Card copy = board.Place(me, LOCATION_EXTRA, sunavalon);
  // The target leaves between activation and resolution, so the copy stays where it is while the
  // lock must still take hold.
  board.Activate(twin)
      .Choose({link})
      .Meanwhile([&] { Duel::SendtoGrave(link, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_EXTRA));
  // A default monster does not count as a Plant, so its refusal proves that the lock is in force.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, {})));
}

// A Link-3, an unlinked one, or one of another archetype is no target.
TEST(Sunavalon, TheTwinNeedsALinkedLowSunavalonOrSunvineLinkMonster) {
  struct Case {
    Plain link;
    bool linked;
    bool offered;
  };
  const Plain low = {.code = 900502,
                     .type = TYPE_LINK | TYPE_EFFECT,
                     .setcodes = {SET_SUNAVALON},
                     .race = RACE_PLANT,
                     .level = 2,
                     .markers = LINK_MARKER_LEFT};
  // The variants start from low and change one trait each besides the code: the rating here, the
  // archetype further down.
  Plain high = low;
  high.code = 900503;
  high.level = 3;
  Plain other = low;
  other.code = 900504;
  other.setcodes = {};
  for (auto [link, linked, offered] :
       {Case{low, true, true}, {low, false, false}, {high, true, false}, {other, true, false}}) {
    Board board;
    Card twin = board.Place(me, LOCATION_GRAVE, kTwin);
    board.Place(me, LOCATION_MZONE, link, {.sequence = 1});
    // Zone 0 is where the left marker of zone 1 points; zone 3 is out of its reach, which leaves
    // the Link monster unlinked.
    board.Place(me, LOCATION_MZONE, kPlantNormal, {.sequence = linked ? 0 : 3});
    // A copy is available in every case, so a refusal can be traced to the target.
    board.Place(me, LOCATION_EXTRA, link);
    // The flag belongs in the message because low runs twice under the same code, once linked and
    // once not.
    EXPECT_EQ(board.CanActivate(twin), offered) << link.code << linked;
  }
}

}  // namespace
