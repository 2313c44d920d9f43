/*
 * Plays out single battles of a GOAT duel to pin down when a monster, Trap or wall acts within
 * them, and what is left afterwards. The tests place cards, declare an attack, state whether an
 * effect is forced, offered or not offered, and read the result from Life Points, locations and
 * ATK. Several of them move a card while a link waits, or between damage calculation and the end
 * of the Damage Step, to show which effects follow a monster that has left the battle. Where a use
 * may come back later, the turn is ended twice so that the same player can attack again.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kBreaker = 504700029, kStopper = 504700101, kStopperTwin = 504700174,
                   kRebound = 504700103, kWall = 504700110, kPaid = 504700138,
                   kAntiWarrior = 504700139, kBurner = 504700148;
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};

// Attacks belong to the turn player, so a test in which my card is the one attacked has to pass
// opponent here.
Board Goat(Player turn_player = me) {
  return Board({.mode = DUEL_MODE_GOAT, .turn_player = turn_player});
}

TEST(GoatBattleMoments, TheBreakerDestroysOnlyAStrongDefender) {
  struct Case {
    Lying lying;
    int defense;
    bool destroyed;
  };
  // The limit is a DEF of 2000 or more in Defense Position, face-down or face-up: 2000 is
  // destroyed and 1999 is not. The last row has ample DEF but stands in Attack Position, so its
  // DEF does not count.
  const Case cases[] = {
      {kSet, 2000, true},
      {kSet, 1999, false},
      {kDefending, 2000, true},
      {{.position = POS_FACEUP_ATTACK}, 3000, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.lying.position << " " << row.defense);
    Board board = Goat();
    Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
    Card defender =
        board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = row.defense}, row.lying);
    // The effect is forced in the rows that destroy nothing too, so position and DEF decide its
    // result and not whether it triggers.
    board.Attack(breaker, defender).Forced(breaker).Resolve();
    // The reason matters: the monster has to go by the effect. With an ATK of 1400 the breaker
    // could not win these battles anyway.
    EXPECT_EQ(defender.IsReason(REASON_EFFECT) && defender.IsLocation(LOCATION_GRAVE),
              row.destroyed);
    EXPECT_EQ(defender.IsOnField(), !row.destroyed);
  }
  // A direct attack has no defender to test, so nothing triggers and the full 1400 goes through.
  Board board = Goat();
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
  board.Attack(breaker).NeverOffering(breaker).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1400);
}

TEST(GoatBattleMoments, TheStopperZeroesTheAttackerOnceWhileItStays) {
  for (Passcode code : {kStopper, kStopperTwin}) {
    SCOPED_TRACE(code);
    Board board = Goat(opponent);
    Card stopper = board.Place(me, LOCATION_MZONE, code, kDefending);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    // The attacker's ATK drops to 0 against a monster in Defense Position, so its player takes the
    // stopper's whole DEF as damage. Any ATK left over would make that loss smaller.
    board.Attack(attacker, stopper).Respond(stopper).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - stopper.GetDefense());
    EXPECT_TRUE(stopper.IsOnField());
    EXPECT_EQ(attacker.GetAttack(), 2000) << "only for that damage calculation";
    // Ending two turns brings back the opponent's turn, in which the attacker may attack again.
    // The stopper has stayed on the field throughout, so its single use is still spent and 2000
    // ATK now beats its DEF.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    board.Attack(attacker, stopper).NeverOffering(stopper).Resolve();
    EXPECT_FALSE(stopper.IsOnField()) << "used once while it stays, across turns";
  }
  // Two copies of one code face the same attacker in different turns. The use spent by the first
  // must not count against the second, which would otherwise fall to 2000 ATK.
  Board board = Goat(opponent);
  Card first = board.Place(me, LOCATION_MZONE, kStopper, kDefending);
  Card second = board.Place(me, LOCATION_MZONE, kStopper, kDefending);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, first).Respond(first).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Attack(attacker, second).Respond(second).Resolve();
  EXPECT_TRUE(second.IsOnField()) << "each copy has its own use";
}

TEST(GoatBattleMoments, ThePaidGainIsOncePerCalculation) {
  Board board = Goat();
  Card paid = board.Place(me, LOCATION_MZONE, kPaid);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Paying 2000 adds the foe's 3000 ATK to the card's own 1200. The resulting 4200 beats 3000 by
  // 1200, which is the damage checked below. It is not offered again in the same calculation,
  // although 6000 Life Points could pay for it.
  board.Attack(paid, foe).Respond(paid).NoLongerOffering(paid).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1200);
  EXPECT_FALSE(foe.IsOnField());
  // The gain is over once the battle is, so the ATK is back at 1200 and not at 4200.
  EXPECT_EQ(paid.GetAttack(), 1200);
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Attack(paid, second).Respond(paid).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 4000) << "the next battle may use it again";

  Board poor = Goat();
  Card card = poor.Place(me, LOCATION_MZONE, kPaid);
  Card rich = poor.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // One point short of the cost of 2000: the effect is not even offered, and 1200 ATK loses to
  // 3000.
  Duel::SetLP(me, 1999);
  poor.Attack(card, rich).NeverOffering(card).Resolve();
  EXPECT_FALSE(card.IsOnField());
}

TEST(GoatBattleMoments, TheAntiWarriorGainsOnlyAgainstAWarrior) {
  // A Beast-Warrior is a type of its own and must not pass for a Warrior, so it serves as the near
  // miss.
  for (Race race : {RACE_WARRIOR, RACE_BEASTWARRIOR}) {
    SCOPED_TRACE(race);
    Board board = Goat();
    Card card = board.Place(me, LOCATION_MZONE, kAntiWarrior);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.race = race, .attack = 2000});
    // Against the Warrior the card gains the foe's 2000 on top of 1400, and 3400 - 2000 deals
    // 1400. Against the Beast-Warrior it stays at 1400, loses to 2000 and deals nothing.
    Play play = board.Attack(card, foe);
    (race == RACE_WARRIOR ? play.Forced(card) : play.NeverOffering(card)).Resolve();
    EXPECT_EQ(foe.IsOnField(), race != RACE_WARRIOR);
    EXPECT_EQ(card.IsOnField(), race == RACE_WARRIOR);
    EXPECT_EQ(Duel::GetLP(opponent), race == RACE_WARRIOR ? 8000 - 1400 : 8000);
  }
  Board board = Goat();
  Card card = board.Place(me, LOCATION_MZONE, kAntiWarrior);
  // No monster is attacked here, so there is no type to test and no ATK to add. The damage is the
  // plain 1400.
  board.Attack(card).NeverOffering(card).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1400);
}

TEST(GoatBattleMoments, TheAntiWarriorTurnedFaceDownBeforeItsGainGainsNothing) {
  Board board = Goat(opponent);
  Card card = board.Place(me, LOCATION_MZONE, kAntiWarrior, kDefending);
  Card warrior = board.Place(opponent, LOCATION_MZONE, {.race = RACE_WARRIOR, .attack = 2000});
  // The trigger is already on the chain when the card is turned face-down, so the check has to
  // come as the link resolves. Without a gain the card is destroyed, and the attacking player
  // loses no Life Points.
  board.Attack(warrior, card)
      .Forced(card)
      .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(warrior.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(GoatBattleMoments, TheWallDestroysAWeakerAttackerAtTheEndOfTheDamageStep) {
  struct Case {
    int attack;
    bool opponent_attacks, destroyed;
  };
  // The wall needs an opposing attacker whose ATK is below the DEF it ran into. 1500 against 2000
  // is destroyed, an equal 2000 is not, and my own 1500 attacking the opponent's monster is
  // spared.
  for (auto [attack, opponent_attacks, destroyed] :
       {Case{1500, true, true}, Case{2000, true, false}, Case{1500, false, false}}) {
    SCOPED_TRACE(testing::Message() << attack << " " << opponent_attacks);
    Player attacking = opponent_attacks ? opponent : me;
    Board board = Goat(attacking);
    board.Place(me, LOCATION_SZONE, kWall, {.position = POS_FACEUP});
    Card attacker = board.Place(attacking, LOCATION_MZONE, {.attack = attack});
    Card defender =
        board.Place(attacking.Opponent(), LOCATION_MZONE, {.defense = 2000}, kDefending);
    board.Attack(attacker, defender).Resolve();
    EXPECT_EQ(attacker.IsOnField(), !destroyed);
    if (destroyed) {
      // An attacker that fails against a monster in Defense Position is not destroyed by battle,
      // so the loss has to carry the effect as its reason.
      EXPECT_TRUE(attacker.IsReason(REASON_EFFECT));
    }
    EXPECT_TRUE(defender.IsOnField());
  }
}

TEST(GoatBattleMoments, TheWallGoneBeforeTheEndOfTheDamageStepDestroysNothing) {
  Board board = Goat(opponent);
  Card wall = board.Place(me, LOCATION_SZONE, kWall, {.position = POS_FACEUP});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card defender = board.Place(me, LOCATION_MZONE, {.defense = 2000}, kDefending);
  // This Trap must carry the Damage Step flag to be usable at that point. It removes the wall
  // after the damage is calculated but before the end of the step, when the wall would destroy the
  // attacker.
  Card remover =
      board.PlaceQuick(opponent, TYPE_TRAP,
                       {.operation = [wall](const Call&) { Duel::Destroy(wall, REASON_EFFECT); }},
                       EFFECT_FLAG_DAMAGE_STEP);
  board.Attack(attacker, defender)
      .RespondWhen([] { return Duel::IsDamageStep() && Duel::IsDamageCalculated(); }, remover)
      .Resolve();
  EXPECT_FALSE(wall.IsOnField());
  EXPECT_TRUE(attacker.IsOnField());
  // Two turn ends lead back to the opponent's turn, where a leftover mark could still show itself
  // on the attacker.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanAttack(attacker)) << "nothing of the mark outlives the battle";
}

// A Trap after damage calculation takes the marked attacker away, or takes it away and puts it
// back: the wall destroys only the monster that it marked, and only on the field.
TEST(GoatBattleMoments, TheWallDestroysOnlyTheMarkedMonsterStillOnTheField) {
  struct Case {
    const char* name;
    void (*move)(Card);
    bool destroyed;
  };
  // The first row moves nothing and proves that the set-up does lead to a destruction. Without it
  // the two rows that expect none could pass for the wrong reason.
  const Case cases[] = {
      {"left alone", [](Card) {}, true},
      {"returned to the hand", [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }, false},
      {"banished and returned",
       [](Card c) {
         Duel::Remove(c, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
         Duel::ReturnToField(c);
       },
       false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Board board = Goat(opponent);
    board.Place(me, LOCATION_SZONE, kWall, {.position = POS_FACEUP});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    Card defender = board.Place(me, LOCATION_MZONE, {.defense = 2000}, kDefending);
    Card mover = board.PlaceQuick(
        opponent, TYPE_TRAP,
        {.operation = [attacker, move = row.move](const Call&) { move(attacker); }},
        EFFECT_FLAG_DAMAGE_STEP);
    board.Attack(attacker, defender)
        .RespondWhen([] { return Duel::IsDamageStep() && Duel::IsDamageCalculated(); }, mover)
        .Resolve();
    EXPECT_EQ(attacker.IsLocation(LOCATION_GRAVE), row.destroyed);
    // The hand covers the returned monster and the Monster Zone the one that was banished and came
    // back. Either way it must not have reached the Graveyard.
    EXPECT_EQ(attacker.IsLocation(LOCATION_HAND | LOCATION_MZONE), !row.destroyed);
    EXPECT_TRUE(defender.IsOnField());
  }
}

TEST(GoatBattleMoments, TheBurnerDealsTheOriginalAttackOfADestroyedDefender) {
  struct Case {
    Lying lying;
    int attack;
    int damage;
  };
  // A DEF of 0 means that the defender is sure to fall, and Defense Position keeps battle damage
  // out of the sum. The whole loss is therefore the effect's, equal to the defender's own ATK.
  const Case cases[] = {{kDefending, 1200, 1200}, {kSet, 1800, 1800}};
  for (const Case& row : cases) {
    Board board = Goat();
    Card burner = board.Place(me, LOCATION_MZONE, kBurner);
    Card loser =
        board.Place(opponent, LOCATION_MZONE, {.attack = row.attack, .defense = 0}, row.lying);
    board.Attack(burner, loser).Forced(burner).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - row.damage);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
  Board board = Goat();
  Card burner = board.Place(me, LOCATION_MZONE, kBurner);
  // In Attack Position the loser triggers nothing: the burner's 2300 ATK against 1000 deals 1300,
  // with no further 1000 on top.
  Card loser = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(burner, loser).NeverOffering(burner).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1300) << "battle damage only";
}

TEST(GoatBattleMoments, TheReboundAnswersOnlyDamageThatTheOpponentDealsToItsPlayer) {
  for (int copies : {0, 2}) {
    Board board = Goat(opponent);
    Card rebound = board.Place(me, LOCATION_SZONE, kRebound);
    board.Fill(me, LOCATION_GRAVE, copies, {.alias = 63689843, .type = TYPE_TRAP});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    board.Attack(attacker).Respond(rebound).Resolve();
    // The answer deals 700 plus 300 for each copy in my Graveyard: 700 with none, and 700 + 600 =
    // 1300 with two.
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 700 - 300 * copies);
  }
  {
    Board board = Goat();
    Card rebound = board.Place(me, LOCATION_SZONE, kRebound);
    // Three kinds of damage must go unanswered: mine to myself, the opponent's to themselves, and
    // mine to the opponent. The last two take 100 each from the opponent, which gives 7800, so an
    // answer from the Trap would show in that sum.
    board.Do(me, [](const Call& call) { Duel::Damage(call.tp, 100, REASON_EFFECT); })
        .NeverOffering(rebound)
        .Resolve();
    board.Do(opponent, [](const Call& call) { Duel::Damage(call.tp, 100, REASON_EFFECT); })
        .NeverOffering(rebound)
        .Resolve();
    board.Do(me, [](const Call& call) { Duel::Damage(call.Opponent(), 100, REASON_EFFECT); })
        .NeverOffering(rebound)
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 7800);
  }
}

// Banished and returned by the cost of its own trigger at the start of damage calculation, as the
// attacker or as the attacked monster, the card is a new card out of the battle, though the battle
// still names it: it is offered no gain.
// Sent to the hand while its link waits, the card still gets its gain, with no re-check of it,
// and the gain ends with that battle's damage calculation, which never comes: summoned again and
// attacking in the same Battle Phase, it battles with its own ATK.
TEST(GoatBattleMoments, ThePaidGainOfACardSentToTheHandEndsWithItsBattle) {
  Board board = Goat();
  Card paid = board.Place(me, LOCATION_MZONE, kPaid);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  bool gained = false;
  // The gain has to be seen just as the chain has resolved, with the card already in the hand,
  // because it is gone again by the time the attack has been played out.
  DuelWatcher(board.Place(me, LOCATION_SZONE), EVENT_CHAIN_SOLVED)
      .SetOperation([&gained, paid](const Call&) {
        gained = paid.IsLocation(LOCATION_HAND) && paid.IsHasEffect(EFFECT_UPDATE_ATTACK);
      })
      .RegisterFor(me);
  board.Attack(paid, foe)
      .Respond(paid)
      .Meanwhile([&] { Duel::SendtoHand(paid, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(gained);
  EXPECT_EQ(Duel::GetLP(me), 6000);
  EXPECT_FALSE(paid.IsHasEffect(EFFECT_UPDATE_ATTACK));
  board.Do(me, [paid](const Call& call) { Duel::SpecialSummon(paid, call.tp); }).Resolve();
  EXPECT_EQ(paid.GetAttack(), 1200);
  // The foe's 3000 beats the card's own 1200 by 1800. The total also shows that the cost of 2000
  // was not paid a second time.
  board.Attack(paid, foe).Resolve();
  EXPECT_TRUE(foe.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 6000 - 1800);
}

TEST(GoatBattleMoments, ThePaidGainIsNotOfferedToACardThatCameBackANewCard) {
  for (bool attacking : {true, false}) {
    SCOPED_TRACE(attacking ? "attacker" : "attacked");
    Board board = Goat(attacking ? me : opponent);
    Card paid = board.Place(me, LOCATION_MZONE, kPaid);
    Card rival = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
    // The card's own forced trigger moves it before the paid gain could be offered. The full 8000
    // at the end shows that neither the cost nor any battle damage was taken.
    board.MovesItselfOn(paid, EVENT_PRE_DAMAGE_CALCULATE, BanishAndReturnItself, /*forced=*/true);
    (attacking ? board.Attack(paid, rival) : board.Attack(rival, paid))
        .Forced(paid)
        .NoLongerOffering(paid)
        .Resolve();
    EXPECT_TRUE(paid.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

// The attacker, or the stopper itself, that an earlier link's cost banished and returned is out of
// the battle, a new card to the rules: the stopper, which works once while it stays, is not offered
// for that battle, and is still there for the next attack.
TEST(GoatBattleMoments, TheStopperLeavesABattleThatEitherMonsterLeft) {
  for (bool stopper_left : {false, true}) {
    SCOPED_TRACE(stopper_left ? "the stopper left" : "the attacker left");
    Board board = Goat(opponent);
    Card stopper = board.Place(me, LOCATION_MZONE, kStopper, kDefending);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // The attacker carries the effect in both runs, and the second argument picks which of the two
    // monsters its cost sends away.
    BanishesAndReturnsBeforeDamageCalculation(attacker, stopper_left ? stopper : attacker);
    board.Attack(attacker, stopper).Respond(attacker).NeverOffering(stopper).Resolve();
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    // This time the attacker's effect is declined, so both monsters stay in the battle. The
    // stopper can then be used and brings 3000 ATK down to 0, which costs the opponent its DEF.
    board.Attack(attacker, stopper).Decline(attacker).Respond(stopper).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - stopper.GetDefense());
  }
}

// The stopper gone from the battle while its link waits (sent to the hand, or banished and
// returned, a new card) stops nothing: the attacker keeps its ATK as the link resolves.
TEST(GoatBattleMoments, TheStopperThatLeftTheBattleWhileItsLinkWaitedStopsNothing) {
  for (Passcode code : {kStopper, kStopperTwin}) {
    for (bool to_hand : {true, false}) {
      SCOPED_TRACE(testing::Message() << code << (to_hand ? " sent to the hand" : " banished"));
      Board board = Goat(opponent);
      Card stopper = board.Place(me, LOCATION_MZONE, code, kDefending);
      Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
      // Its ATK as the stopper's link has just resolved, before the Damage Step ends.
      int attack = -1;
      DuelWatcher(board.Place(opponent, LOCATION_SZONE), EVENT_CHAIN_SOLVED)
          .SetOperation([&attack, attacker](const Call&) { attack = attacker.GetAttack(); })
          .RegisterFor(opponent);
      board.Attack(attacker, stopper)
          .Respond(stopper)
          .Meanwhile([&] {
            if (to_hand) {
              Duel::SendtoHand(stopper, REASON_EFFECT);
            } else {
              BanishAndReturn(stopper);
            }
          })
          .Resolve();
      EXPECT_EQ(attack, 2000);
    }
  }
}

}  // namespace
