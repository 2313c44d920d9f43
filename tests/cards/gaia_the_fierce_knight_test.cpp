/*
 * Plays small scripted duels and checks the outcome of two Fusion Monsters that count as the
 * champion, a monster tested for a summon without Tribute, a Field Spell and a Continuous card.
 * Each test builds a fresh Board, places the cards, and chains calls on the Play that an attack or
 * activation returns. Those calls answer prompts in the order the duel raises them, Meanwhile
 * changes the board between activation and resolution, and Resolve comes last, before the
 * expectations read positions, places, ATK or LP. Decoy cards that miss one condition show which
 * condition matters.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSwift = 15989522, kSoloist = 16589042, kField = 2106266, kLancer = 2519690,
                   kGuard = 29477860, kFetched = 49328340;

// A Plain is described only by the properties a test needs, so these two pass for materials and
// search targets by archetype, race and Level, not by a passcode.
const Plain kKnight = {.setcodes = {SET_GAIA_THE_FIERCE_KNIGHT}, .level = 7};
const Plain kDragon5 = {.race = RACE_DRAGON, .level = 5};

TEST(GaiaTheFierceKnight, TheFusionsNeedAKnightAndTheirDragon) {
  struct Case {
    Passcode fusion;
    Plain dragon;
    bool offered;
  };
  // Each refused row misses one condition. Swift wants Level 5 exactly, so a Level 6 Dragon fails,
  // while the Lancer row gives no Level because any Dragon will do. A Wyrm fails for both.
  for (auto [fusion, dragon, offered] : {Case{kSwift, kDragon5, true},
                                         {kSwift, {.race = RACE_DRAGON, .level = 6}, false},
                                         {kSwift, {.race = RACE_WYRM, .level = 5}, false},
                                         {kLancer, {.race = RACE_DRAGON}, true},
                                         {kLancer, {.race = RACE_WYRM}, false}}) {
    Board board;
    Card made = board.Place(me, LOCATION_EXTRA, fusion);
    // The pool holds just the two cards, so the check can succeed only if both are usable
    // together.
    Group pool = board.Place(me, LOCATION_HAND, kKnight) + board.Place(me, LOCATION_HAND, dragon);
    EXPECT_EQ(made.CheckFusionMaterial(pool, {}), offered) << fusion;
  }
}

TEST(GaiaTheFierceKnight, TheFusionsAreTheChampionOnlyInTheMonsterZone) {
  for (Passcode fusion : {kSwift, kLancer}) {
    Board board;
    EXPECT_TRUE(board.Place(me, LOCATION_MZONE, fusion).IsCode(CARD_GAIA_CHAMPION));
    // In the Extra Deck the monster still has its own code, so a search or condition that reads
    // the champion's name there does not find it.
    EXPECT_FALSE(board.Place(me, LOCATION_EXTRA, fusion).IsCode(CARD_GAIA_CHAMPION));
  }
}

TEST(GaiaTheFierceKnight, SwiftPaysItsAttackToDestroyAnotherCard) {
  Board board({.turn_player = opponent});
  Card swift = board.Place(me, LOCATION_MZONE, kSwift);
  // A Spell as the target shows that the destruction is not limited to monsters.
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Offering lists the exact choices: Swift is on the field too, yet is missing because it cannot
  // target itself.
  board.Activate(swift).Offering({theirs}).Choose({theirs}).Resolve();  // in the opponent's turn
  EXPECT_EQ(swift.GetAttack(), 0);
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  // Negating Swift afterwards must not give the ATK back: the loss of 2600 stays on the card even
  // when its own effects are disabled.
  board.Do(opponent, [&](const Call& call) { swift.NegateEffects(call.Handler()); }).Resolve();
  EXPECT_EQ(swift.GetAttack(), 0);
}

// Turned face-down before it resolves, it pays nothing, and so destroys nothing.
TEST(GaiaTheFierceKnight, SwiftPaysNothingFaceDown) {
  Board board;
  Card swift = board.Place(me, LOCATION_MZONE, kSwift);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(swift)
      .Meanwhile([&] { Duel::ChangePosition(swift, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(theirs.IsOnField());
  // Turned face-up again, Swift shows its full base ATK, which proves that the loss was never
  // applied and not merely hidden while it was face-down.
  board.ChangePosition(me, swift, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(swift.GetAttack(), swift.GetBaseAttack());
}

TEST(GaiaTheFierceKnight, SwiftNeedsTheWhole2600) {
  Board board;
  Card swift = board.Place(me, LOCATION_MZONE, kSwift);
  board.Place(opponent, LOCATION_MZONE);
  // 2600 - 1 = 2599, one short of the price, so the activation itself is refused although a target
  // is there.
  board.Affect(swift, EFFECT_UPDATE_ATTACK, -1);
  EXPECT_FALSE(board.CanActivate(swift));
  board.ToBattlePhase().Resolve();
  // This brings the ATK back to 2600 after the phase has changed, which leaves the Battle Phase as
  // the reason for the refusal below.
  board.Affect(swift, EFFECT_UPDATE_ATTACK, 1);
  EXPECT_FALSE(board.CanActivate(swift));  // only in a Main Phase
}

TEST(GaiaTheFierceKnight, SwiftKeepsTheLossWhenTheTargetLeavesAndActsOncePerTurn) {
  Board board;
  Card swift = board.Place(me, LOCATION_MZONE, kSwift);
  // Starting from 5200 leaves 2600 after payment. The result can then be told from zero, and Swift
  // could still afford a second activation.
  board.Affect(swift, EFFECT_UPDATE_ATTACK, 2600);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(swift).Meanwhile([&] { Duel::SendtoHand(theirs, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(swift.GetAttack(), 2600);
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  // A new target is needed here: without one the refusal below could come from an empty field
  // instead of the once-per-turn limit.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(swift));
}

TEST(GaiaTheFierceKnight, SwiftDestroysNothingWhenItCannotPayInFull) {
  Board board;
  Card swift = board.Place(me, LOCATION_MZONE, kSwift);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The activation was legal at 2600, but 2599 remain at resolution. The price is checked again
  // there, and a partial payment destroys nothing.
  board.Activate(swift).Meanwhile([&] { swift.UpdateAttack(-1); }).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
}

TEST(GaiaTheFierceKnight, SwiftRegainsItsAttackOnceAfterABattleWin) {
  for (bool taken : {true, false}) {
    Board board;
    Card swift = board.Place(me, LOCATION_MZONE, kSwift);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Play play = board.Attack(swift, theirs);
    if (taken) {
      play.Trigger(swift).Resolve();
    } else {
      play.Decline(swift).Resolve();
    }
    // Swift has paid nothing in this duel, so the gain goes on top of its full ATK: 2600 + 2600 =
    // 5200. It is not capped at the base value.
    EXPECT_EQ(swift.GetAttack(), taken ? 5200 : 2600);
  }
}

TEST(GaiaTheFierceKnight, SwiftRegainsOncePerTurn) {
  Board board;
  Card swift = board.Place(me, LOCATION_MZONE, kSwift);
  // One additional attack lets Swift win two battles in the same turn; a second gain would make
  // 7800 instead of 5200.
  board.Affect(swift, EFFECT_EXTRA_ATTACK, 1);
  Card first = board.Place(opponent, LOCATION_MZONE),
       second = board.Place(opponent, LOCATION_MZONE);
  board.Attack(swift, first).Trigger(swift).Resolve();
  board.Attack(swift, second).Resolve();  // not asked again
  EXPECT_EQ(swift.GetAttack(), 5200);
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

TEST(GaiaTheFierceKnight, TheSoloistNeedsNoTributeOnlyAloneInTheHand) {
  for (bool alone : {true, false}) {
    Board board;
    Card soloist = board.Place(me, LOCATION_HAND, kSoloist);
    // There is no monster on the field to Tribute, so with a second card in the hand the Soloist
    // cannot be summoned at all.
    if (!alone) board.Place(me, LOCATION_HAND);
    EXPECT_EQ(board.CanSummon(soloist), alone);
    if (alone) {
      board.Summon(soloist).Resolve();
      EXPECT_TRUE(soloist.IsLocation(LOCATION_MZONE));
    }
  }
}

TEST(GaiaTheFierceKnight, TheFieldSearchesEachKindForTheOtherOncePerTurn) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card knight = board.Place(me, LOCATION_HAND, kKnight);
  // The Level 6 Dragon and the Knight in the Deck are decoys: revealing a Knight may fetch only
  // the Level 5 Dragon.
  board.Place(me, LOCATION_DECK, {.race = RACE_DRAGON, .level = 6});
  Card dragon = board.Place(me, LOCATION_DECK, kDragon5);
  board.Place(me, LOCATION_DECK, kKnight);
  // Inspect runs before the effect resolves, so the one shuffle counted belongs to the reveal made
  // as the cost, not to the search.
  board.Activate(field, 0)
      .Inspect([&] { EXPECT_EQ(std::ranges::count(board.Log(), "P1 shuffles the hand"), 1); })
      .Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_HAND) && knight.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(knight, opponent) && board.WasShown(dragon, opponent));
  // Effect 1 is the telling half: a Level 5 Dragon is now in the hand and a Knight in the Deck, so
  // only a limit shared by both effects can refuse it.
  EXPECT_FALSE(board.CanActivate(field, 0) || board.CanActivate(field, 1));
  // Two turn ends bring the turn back to the same player, where the limit has been reset.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(field, 1));
}

TEST(GaiaTheFierceKnight, TheFieldWantsACardNotYetRevealed) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card dragon = board.Place(me, LOCATION_HAND, kDragon5);
  // Once the Level 5 Dragon is public, this is the sole unrevealed Dragon left, and its Level
  // rules it out as a reveal.
  board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON, .level = 4});
  board.Place(me, LOCATION_DECK, kKnight);
  EXPECT_FALSE(board.CanActivate(field, 0));
  board.Affect(dragon, EFFECT_PUBLIC);
  EXPECT_FALSE(board.CanActivate(field, 1));
}

TEST(GaiaTheFierceKnight, TheFieldSilencesTheOpponentInBattleWhileAChampionIsFaceup) {
  for (bool faceup : {true, false}) {
    Board board;
    board.Place(me, LOCATION_FZONE, kField);
    board.Place(me, LOCATION_MZONE, kLancer,
                {.position = faceup ? POS_FACEUP_ATTACK : POS_FACEDOWN_DEFENSE});
    // The attacker is an ordinary monster: the champion has to be face-up on the field, not in the
    // battle.
    Card attacker = board.Place(me, LOCATION_MZONE);
    // The two traps serve as probes: whoever manages to activate one gains 100 LP, which the
    // totals at the end reveal.
    Card mine = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
    Card theirs = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
    board.ToBattlePhase().Resolve();
    if (faceup) {
      board.Attack(attacker).NeverOffering(theirs).Respond(mine).Resolve();
    } else {
      board.Attack(attacker).By(opponent).Respond(theirs).Resolve();
    }
    // The direct attack deals 1000. The opponent's trap adds 100 first only when the champion is
    // face-down, giving 8100 - 1000 = 7100 against 7000.
    EXPECT_EQ(Duel::GetLP(opponent), faceup ? 8000 - 1000 : 8100 - 1000);
    EXPECT_EQ(Duel::GetLP(me), faceup ? 8100 : 8000);
  }
}

TEST(GaiaTheFierceKnight, TheLancerFetchesItsCardAfterAnySpecialSummon) {
  Board board;
  Card lancer = board.Place(me, LOCATION_GRAVE, kLancer);
  Card fetched = board.Place(me, LOCATION_GRAVE, kFetched);
  // The Lancer arrives from the Graveyard by an effect, so its trigger does not depend on a Fusion
  // Summon.
  board.SummonByEffect(lancer, {.ignore_revive_limit = true}).Trigger(lancer).Resolve();
  EXPECT_TRUE(fetched.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(fetched, opponent));

  Card again = board.Place(me, LOCATION_GRAVE, kLancer);
  Card deck = board.Place(me, LOCATION_DECK, kFetched);
  // Decline answers a prompt, so a second copy is still asked in the same turn, this time with its
  // card in the Deck.
  board.SummonByEffect(again, {.ignore_revive_limit = true}).Decline(again).Resolve();
  EXPECT_TRUE(deck.IsLocation(LOCATION_DECK));
}

TEST(GaiaTheFierceKnight, TheLancerTurnsTheMonsterItAttacks) {
  struct Case {
    Position before, after;
  };
  for (auto [before, after] : {Case{POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE},
                               {POS_FACEDOWN_DEFENSE, POS_FACEUP_ATTACK},
                               {POS_FACEUP_DEFENSE, POS_FACEUP_ATTACK}}) {
    Board board;
    Card lancer = board.Place(me, LOCATION_MZONE, kLancer);
    // With 3000 in both values the monster survives the Lancer's 2600 in either position, so its
    // position can still be read after the battle.
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 3000},
                              {.position = before});
    board.Attack(lancer, theirs).Trigger(lancer).Resolve();
    EXPECT_TRUE(theirs.IsPosition(after)) << before;
  }
}

TEST(GaiaTheFierceKnight, TheLancerLeavesAMonsterThatLeftTheBattle) {
  Board board;
  Card lancer = board.Place(me, LOCATION_MZONE, kLancer);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 3000});
  board.Attack(lancer, theirs)
      .Trigger(lancer)
      .Meanwhile([&] { Duel::SendtoHand(theirs, REASON_EFFECT); })
      .No()  // no attack on the replay
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
}

// Turned face-down and up while the trigger waits, the attacked monster or the lancer is still in
// the battle and the monster is turned; banished and returned, either is a new card: the monster
// keeps its position, as it does when the lancer that came back attacks nothing.
TEST(GaiaTheFierceKnight, TheLancerTurnsOnlyTheMonsterStillInTheBattle) {
  struct Case {
    WhileItWaits way;
    bool lancer_moves;
    bool turned;
  };
  for (const Case& c :
       {Case{kTurnedFaceDownAndUp, false, true}, Case{kBanishedAndReturned, false, false},
        Case{kTurnedFaceDownAndUp, true, true}, Case{kBanishedAndReturned, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.way.what << (c.lancer_moves ? " (the lancer)" : ""));
    Board board;
    Card lancer = board.Place(me, LOCATION_MZONE, kLancer);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 3000});
    // The Play is kept in a variable because just one row, the attacked monster banished and
    // returned, raises the replay question that No answers.
    Play play = board.Attack(lancer, theirs).Trigger(lancer).Meanwhile([&] {
      c.way.befalls(c.lancer_moves ? lancer : theirs);
    });
    (c.turned || c.lancer_moves ? play : play.No()).Resolve();
    // The position means something only while the monster is on the field, so the test stops here
    // if it is not.
    ASSERT_TRUE(theirs.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(theirs.IsPosition(c.turned ? POS_FACEUP_DEFENSE : POS_FACEUP_ATTACK));
  }
}

TEST(GaiaTheFierceKnight, TheGuardSteersTheOpponentsAttacksOntoTheChampion) {
  for (bool faceup : {true, false}) {
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_SZONE, kGuard, {.position = POS_FACEUP});
    Card champion = board.Place(me, LOCATION_MZONE, kSwift,
                                {.position = faceup ? POS_FACEUP_ATTACK : POS_FACEDOWN_DEFENSE});
    Card plain = board.Place(me, LOCATION_MZONE);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    Group open = attacker.GetAttackableTarget().monsters;
    EXPECT_TRUE(open.IsContains(champion));
    // A face-up champion shuts the other monster out as an attack target; face-down it does not
    // count as the champion, and both may be attacked.
    EXPECT_EQ(open.IsContains(plain), !faceup);
  }
}

TEST(GaiaTheFierceKnight, TheGuardDestroysACardOnceWhenTheChampionBattles) {
  Board board;
  Card guard = board.Place(me, LOCATION_SZONE, kGuard, {.position = POS_FACEUP});
  Card swift = board.Place(me, LOCATION_MZONE, kSwift);
  Card lancer = board.Place(me, LOCATION_MZONE, kLancer);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Attack(swift).Trigger(guard).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  board.Attack(lancer).Resolve();  // the Guard is not asked again
  // Both champions attack directly for 2600 each, so 5200 is lost in total. The second battle also
  // qualifies for the Guard, which makes the missing prompt proof of its limit.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 5200);
}

// Its destruction holds the target alone: one turned face-down and up or taken while the link
// waits is still destroyed, one banished and returned is a new card and stays; the Guard itself
// banished and returned still destroys its target.
TEST(GaiaTheFierceKnight, TheGuardDestroysOnlyTheCardItTargeted) {
  struct Case {
    WhileItWaits befalls;
    bool guard_moves;
    bool destroyed;
  };
  for (auto [befalls, guard_moves, destroyed] : {Case{kTurnedFaceDownAndUp, false, true},
                                                 {kTaken, false, true},
                                                 {kBanishedAndReturned, false, false},
                                                 {kBanishedAndReturned, true, true}}) {
    SCOPED_TRACE(testing::Message() << befalls.what << (guard_moves ? " guard" : " target"));
    Board board;
    Card guard = board.Place(me, LOCATION_SZONE, kGuard, {.position = POS_FACEUP});
    Card swift = board.Place(me, LOCATION_MZONE, kSwift);
    // The target is the player's own monster, so the Guard may destroy cards on either side.
    Card mine = board.Place(me, LOCATION_MZONE);
    board.Attack(swift)
        .Trigger(guard)
        .Choose({mine})
        .Meanwhile([&] { befalls.befalls(guard_moves ? guard : mine); })
        .Resolve();
    EXPECT_EQ(mine.IsLocation(LOCATION_GRAVE), destroyed);
  }
}

TEST(GaiaTheFierceKnight, TheGuardAnswersAnAttackOnTheChampionAndMayDestroyItself) {
  Board board({.turn_player = opponent});
  Card guard = board.Place(me, LOCATION_SZONE, kGuard, {.position = POS_FACEUP});
  Card swift = board.Place(me, LOCATION_MZONE, kSwift);
  // With 100 ATK the attacker loses to Swift, which raises Swift's own trigger after the battle;
  // the chain below has to decline it.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Attack(attacker, swift).By(me).Trigger(guard).Choose({guard}).Decline(swift).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
}

TEST(GaiaTheFierceKnight, TheGuardIgnoresBattlesWithoutTheChampion) {
  Board board;
  board.Place(me, LOCATION_SZONE, kGuard, {.position = POS_FACEUP});
  Card theirs = board.Place(opponent, LOCATION_MZONE, kLancer);
  Card plain = board.Place(me, LOCATION_MZONE);
  board.Attack(plain, theirs).Resolve();  // an opponent's champion is not the player's
  // The plain monster has 1000 ATK against the Lancer's 2600, so its controller loses the
  // difference of 1600.
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1600);
}

}  // namespace
