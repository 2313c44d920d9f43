#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kStacker = 1876841, kDecoy = 2250266, kCaller = 10591919, kChoice = 14613029,
                   kRoller = 15521027, kEquip = 20686759, kFeeder = 28002611, kRevenger = 28124263,
                   kTurner = 28284902, kHunter = 29947751;

const Plain kMorphtronic = {
    .type = TYPE_EFFECT, .setcodes = {SET_MORPHTRONIC}, .race = RACE_MACHINE};
const Plain kMorphtronicSpell = {.type = TYPE_SPELL, .setcodes = {SET_MORPHTRONIC}};
constexpr Lying kDefense = {.position = POS_FACEUP_DEFENSE};

Plain Morphtronic(int level) {
  Plain plain = kMorphtronic;
  plain.level = level;
  return plain;
}

bool Targetable(Board& board, Player by, Card card) {
  bool targetable = false;
  board.Do(by, [&](const Call& call) { targetable = card.IsCanBeEffectTarget(call.e); }).Resolve();
  return targetable;
}

// Both monsters that summon themselves pay with a Morphtronic monster: the stacker from the hand,
// the roller from the Graveyard.
TEST(Morphtronic, TheOwnProceduresBanishAMorphtronicMonster) {
  Board board;
  Card stacker = board.Place(me, LOCATION_HAND, kStacker);
  Card plain = board.Place(me, LOCATION_HAND, Plain{});
  Card paid = board.Place(me, LOCATION_HAND, kMorphtronic);
  board.Place(me, LOCATION_GRAVE, kMorphtronic);
  board.SpecialSummon(stacker).Choose({paid}).Resolve();
  EXPECT_TRUE(stacker.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(paid.IsLocation(LOCATION_REMOVED) && paid.IsFaceup());
  EXPECT_TRUE(plain.IsLocation(LOCATION_HAND));

  Card roller = board.Place(me, LOCATION_HAND, kRoller);
  Card grave = board.Place(me, LOCATION_GRAVE, kMorphtronic);
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.SpecialSummon(roller).Choose({grave}).Resolve();
  EXPECT_TRUE(roller.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(grave.IsLocation(LOCATION_REMOVED));

  Board none;
  none.Place(me, LOCATION_HAND, Plain{});
  none.Place(me, LOCATION_GRAVE, Plain{});
  none.Place(me, LOCATION_MZONE, kMorphtronic);  // the roller takes only from the Graveyard
  EXPECT_FALSE(none.CanSpecialSummon(none.Place(me, LOCATION_HAND, kStacker)));
  EXPECT_FALSE(none.CanSpecialSummon(none.Place(me, LOCATION_HAND, kRoller)));
}

// The Attack mode searches a Spell/Trap and the Defense mode a low monster from the Graveyard, each
// then stacking a card of the hand; changed in position, the card uses the other in the same turn.
TEST(Morphtronic, TheStackerSearchesByItsPositionThenStacksACard) {
  Board board;
  Card stacker = board.Place(me, LOCATION_MZONE, kStacker);
  Card spell = board.Place(me, LOCATION_DECK, kMorphtronicSpell);
  board.Place(me, LOCATION_DECK, kMorphtronicSpell);
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL});
  Card kept = board.Place(me, LOCATION_HAND, Plain{});
  Card low = board.Place(me, LOCATION_GRAVE, Morphtronic(4));
  board.Place(me, LOCATION_GRAVE, Morphtronic(5));
  Card spare = board.Place(me, LOCATION_GRAVE, Morphtronic(3));
  EXPECT_FALSE(board.CanActivate(stacker, 1));
  board.Activate(stacker, 0).Choose({spell}).Choose({kept}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(spell, opponent));
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), kept);
  EXPECT_FALSE(board.CanActivate(stacker, 0));

  Duel::ChangePosition(stacker, POS_FACEUP_DEFENSE);
  EXPECT_FALSE(board.CanActivate(stacker, 0));
  board.Activate(stacker, 1).Offering({low, spare}).Choose({low}).Choose({low}).Resolve();
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), low);
  EXPECT_FALSE(board.CanActivate(stacker, 1));
}

TEST(Morphtronic, TheDecoyDrawsAttacksAndWeakensItsDestroyerInAttackPosition) {
  Board board({.turn_player = opponent});
  Card decoy = board.Place(me, LOCATION_MZONE, kDecoy);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000});
  Group open = attacker.GetAttackableTarget().monsters;
  EXPECT_TRUE(open.IsContains(decoy));
  EXPECT_FALSE(open.IsContains(other));
  board.Attack(attacker, decoy).Resolve();
  EXPECT_TRUE(decoy.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(attacker.GetAttack(), 1700);

  // Destroyed in Defense Position, or with its effects negated, it weakens nothing.
  Board negated({.turn_player = opponent});
  Card second = negated.Place(me, LOCATION_MZONE, kDecoy);
  Card foe = negated.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000});
  negated.Affect(second, EFFECT_DISABLE);
  negated.Attack(foe, second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(foe.GetAttack(), 2000);

  // A destroyer turned face-down before the trigger resolves loses nothing, flipped or not.
  Board hidden({.turn_player = opponent});
  Card third = hidden.Place(me, LOCATION_MZONE, kDecoy);
  Card victor = hidden.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000});
  hidden.Attack(victor, third)
      .Forced(third)
      .Meanwhile([&] { Duel::ChangePosition(victor, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE));
  hidden.ChangePosition(opponent, victor, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(victor.GetAttack(), 2000);
}

// Banished from the Graveyard before its trigger resolves, it no longer knows what destroyed it;
// its trigger still weakens that monster.
TEST(Morphtronic, TheDecoyBanishedBeforeItsTriggerResolvesStillWeakensItsDestroyer) {
  Board board({.turn_player = opponent});
  Card decoy = board.Place(me, LOCATION_MZONE, kDecoy);
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000});
  board.Attack(attacker, decoy)
      .Forced(decoy)
      .Meanwhile([&] { Duel::Remove(decoy, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  ASSERT_TRUE(decoy.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(attacker.GetAttack(), 1700);
}

// Under rules where its trigger follows it, banished from the Graveyard by the cost of another
// trigger of its own before the weakening is activated: it still weakens its destroyer.
TEST(Morphtronic, TheDecoyThatMovedOnBeforeItsTriggerStillWeakensItsDestroyer) {
  Board board({.mode = DUEL_MODE_MR4, .turn_player = opponent});
  Card decoy = board.Place(me, LOCATION_MZONE, kDecoy);
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000});
  Effect banish = ForcedTrigger(decoy, EVENT_BATTLE_DESTROYED)
                      .SetCost(Cost::SelfBanish)
                      .SetOperation({})
                      .Register();
  board.Attack(attacker, decoy).Forced(decoy, banish).Resolve();
  ASSERT_TRUE(decoy.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(attacker.GetAttack(), 1700);
}

// What befalls its destroyer while the weakening waits: banished and returned it is a new monster,
// out of the battle, and loses nothing; turned face-down and up again it is still in the battle.
TEST(Morphtronic, TheDecoyWeakensOnlyTheDestroyerStillInTheBattle) {
  struct Case {
    WhileItWaits befalls;
    int attack;
  };
  for (const Case& c : {Case{kBanishedAndReturned, 2000}, Case{kTurnedFaceDownAndUp, 1700}}) {
    SCOPED_TRACE(c.befalls.what);
    Board board({.turn_player = opponent});
    Card decoy = board.Place(me, LOCATION_MZONE, kDecoy);
    Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000});
    board.Attack(attacker, decoy)
        .Forced(decoy)
        .Meanwhile([&] { c.befalls.befalls(attacker); })
        .Resolve();
    ASSERT_TRUE(decoy.IsLocation(LOCATION_GRAVE) && attacker.IsOnField());
    EXPECT_EQ(attacker.GetAttack(), c.attack);
  }
}

// A destroyer that my opponent took from me goes back to my hand by its own trigger's cost before
// the weakening: it is weakened nowhere, and comes back later at its full ATK.
TEST(Morphtronic, TheDecoyWeakensNoDestroyerThatWentBackToItsOwner) {
  Board board({.turn_player = opponent});
  Card decoy = board.Place(me, LOCATION_MZONE, kDecoy);
  Card attacker = board.Place(me, LOCATION_MZONE, Plain{.type = TYPE_EFFECT, .attack = 2000});
  Duel::GetControl(attacker, opponent);
  board.MovesItselfOn(attacker, EVENT_BATTLE_DESTROYING, Cost::SelfToHand, true);
  board.Attack(attacker, decoy).Resolve();
  ASSERT_TRUE(decoy.IsLocation(LOCATION_GRAVE) && attacker.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(attacker.IsControler(me));
  Duel::SpecialSummon(attacker, me);
  EXPECT_EQ(attacker.GetAttack(), 2000);
}

// In Defense Position it survives the battle, and then turns an Attack Position monster of the
// opponent to Defense Position and itself to Attack Position.
TEST(Morphtronic, TheDecoySurvivesInDefenseAndSwapsPositions) {
  Board board({.turn_player = opponent});
  Card decoy = board.Place(me, LOCATION_MZONE, kDecoy, kDefense);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
  Card bystander = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 500});
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.IsContains(other));
  board.Attack(attacker, decoy).Forced(decoy).By(me).Choose({bystander}).Resolve();
  EXPECT_TRUE(decoy.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(decoy.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_TRUE(bystander.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(attacker.IsPosition(POS_FACEUP_ATTACK));

  // With no face-up Attack Position monster left, it resolves and changes nothing.
  Board lone({.turn_player = opponent});
  Card guard = lone.Place(me, LOCATION_MZONE, kDecoy, kDefense);
  Card hitter = lone.Place(opponent, LOCATION_MZONE, Plain{.attack = 500});
  lone.Attack(hitter, guard)
      .Forced(guard)
      .Meanwhile([&] { Duel::ChangePosition(hitter, POS_FACEUP_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(guard.IsPosition(POS_FACEUP_DEFENSE));
}

// The targeted monster banished and returned while the swap waits is a new monster: neither it nor
// the decoy changes position. Turned face-down and up again, it is still the target, and is
// swapped.
TEST(Morphtronic, TheDecoySwapsOnlyWithTheMonsterStillTargeted) {
  struct Case {
    WhileItWaits befalls;
    bool swapped;
  };
  for (const Case& c : {Case{kBanishedAndReturned, false}, Case{kTurnedFaceDownAndUp, true}}) {
    SCOPED_TRACE(c.befalls.what);
    Board board({.turn_player = opponent});
    Card decoy = board.Place(me, LOCATION_MZONE, kDecoy, kDefense);
    Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
    Card bystander = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 500});
    board.Attack(attacker, decoy)
        .Forced(decoy)
        .By(me)
        .Choose({bystander})
        .Meanwhile([&] { c.befalls.befalls(bystander); })
        .Resolve();
    EXPECT_EQ(bystander.IsPosition(POS_FACEUP_DEFENSE), c.swapped);
    EXPECT_EQ(decoy.IsPosition(POS_FACEUP_ATTACK), c.swapped);
  }
}

TEST(Morphtronic, TheCallerSummonsALevelFourThatFallsInTheEndPhase) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card four = board.Place(me, LOCATION_HAND, Morphtronic(4));
  Card another = board.Place(me, LOCATION_HAND, Morphtronic(4));
  board.Place(me, LOCATION_HAND, Morphtronic(3));
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(caller).Offering({four, another}).Choose({four}).Resolve();
  EXPECT_TRUE(four.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(caller));
  board.EndTurn().Resolve();
  EXPECT_TRUE(four.IsLocation(LOCATION_GRAVE));

  // One that went back to the hand stays there; in Defense Position the caller is Level 4 and
  // offers nothing.
  Board back;
  Card second = back.Place(me, LOCATION_MZONE, kCaller);
  Card called = back.Place(me, LOCATION_HAND, Morphtronic(4));
  back.Activate(second).Resolve();
  back.SendToHand(opponent, called).Resolve();
  back.EndTurn().Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_HAND));
  EXPECT_EQ(second.GetLevel(), 3);
  Duel::ChangePosition(second, POS_FACEUP_DEFENSE);
  EXPECT_EQ(second.GetLevel(), 4);
  back.Place(me, LOCATION_HAND, Morphtronic(4));
  EXPECT_FALSE(back.CanActivate(second));

  // The End Phase of the turn is the only one: a monster that could not be destroyed there stays.
  Board sturdy;
  Card third = sturdy.Place(me, LOCATION_MZONE, kCaller);
  Card held = sturdy.Place(me, LOCATION_HAND, Morphtronic(4));
  sturdy.Activate(third).Resolve();
  Effect kept = sturdy.Affect(held, EFFECT_INDESTRUCTABLE_EFFECT, true);
  sturdy.EndTurn().Resolve();
  ASSERT_TRUE(held.IsOnField());
  kept.Reset();
  sturdy.EndTurn().Resolve();
  EXPECT_TRUE(held.IsOnField());
}

// The opponent chooses which of the two targets falls; with one gone, the other falls unasked.
TEST(Morphtronic, TheChoiceLetsTheOpponentPickOfTwoTargets) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kChoice);
  board.Place(me, LOCATION_MZONE, kMorphtronic);
  board.Place(me, LOCATION_MZONE, kMorphtronic);
  Card a = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card b = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(trap).Choose({a, b}).By(opponent).Choose({b}).Resolve();
  EXPECT_TRUE(b.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE));

  Card again = board.Place(me, LOCATION_SZONE, kChoice);
  Card c = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(again)
      .Choose({a, c})
      .Meanwhile([&] { Duel::SendtoHand(c, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE));

  Board few;
  few.Place(me, LOCATION_MZONE, kMorphtronic);
  few.Place(me, LOCATION_MZONE, kMorphtronic, {.position = POS_FACEDOWN_DEFENSE});
  few.Fill(opponent, LOCATION_MZONE, 2);
  EXPECT_FALSE(few.CanActivate(few.Place(me, LOCATION_SZONE, kChoice)));
}

TEST(Morphtronic, TheRollerExcavatesAndAddsAMorphtronicCard) {
  Board board({.deck = 0});
  Card roller = board.Place(me, LOCATION_MZONE, kRoller);
  Card deep = board.Place(me, LOCATION_DECK, kMorphtronicSpell);
  board.Fill(me, LOCATION_DECK, 2);
  Card found = board.Place(me, LOCATION_DECK, kMorphtronic);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Rig({2});
  board.Activate(roller, 1).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(found, opponent));
  EXPECT_TRUE(deep.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 4);
  EXPECT_FALSE(board.CanActivate(roller, 1));
}

// With 2 cards left and a roll of 5, the Defense mode sends both to the bottom in the chosen
// order, once per turn.
TEST(Morphtronic, TheRollerSortsTheTopCardsInDefensePosition) {
  Board board({.deck = 0});
  Card roller = board.Place(me, LOCATION_MZONE, kRoller, kDefense);
  Card lower = board.Place(me, LOCATION_DECK, Plain{});
  Card upper = board.Place(me, LOCATION_DECK, Plain{});
  board.Rig({5});
  board.Activate(roller, 2).Option(aux::Stringid(kRoller, 4)).First(lower).Resolve();
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), lower);
  EXPECT_TRUE(upper.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.WasShown(upper, me));
  EXPECT_FALSE(board.WasShown(upper, opponent));
  EXPECT_FALSE(board.CanActivate(roller, 2)) << "once per turn";
}

TEST(Morphtronic, TheEquipBurnsBothPlayersWhenItsMonsterIsDestroyed) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  Card monster =
      board.Place(opponent, LOCATION_MZONE, Plain{.setcodes = {SET_MORPHTRONIC}, .attack = 1200});
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(equip).Choose({monster}).Resolve();
  EXPECT_EQ(equip.GetEquipTarget(), monster);
  Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
  monster.UpdateAttack(500);
  board.Destroy(me, monster).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6800);
  EXPECT_EQ(Duel::GetLP(opponent), 6800);

  // Leaving without being destroyed, or on its own, it burns nobody.
  Card second = board.Place(me, LOCATION_HAND, kEquip);
  Card bounced = board.Place(me, LOCATION_MZONE, Plain{.setcodes = {SET_MORPHTRONIC}});
  board.Activate(second).Resolve();
  board.SendToHand(opponent, bounced).Resolve();
  Card third = board.Place(me, LOCATION_HAND, kEquip);
  board.Place(me, LOCATION_MZONE, Plain{.setcodes = {SET_MORPHTRONIC}});
  board.Activate(third).Resolve();
  board.Destroy(opponent, third).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6800);
}

// Under rules where its own trigger follows it, banished from the Graveyard by the cost of a link
// made before its own, it still burns both players by the monster it was equipped to.
TEST(Morphtronic, TheEquipBanishedBeforeItsLinkStillBurnsByItsMonster) {
  Board board({.mode = DUEL_MODE_MR4});
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  Card monster = board.Place(opponent, LOCATION_MZONE, Morphtronic(4));
  board.Activate(equip).Choose({monster}).Resolve();
  ASSERT_EQ(equip.GetEquipTarget(), monster);
  Card banisher = board.Place(me, LOCATION_MZONE, Plain{});
  CostAsItLeaves(banisher, equip, [equip] {
    Duel::Remove(equip, POS_FACEUP, REASON_EFFECT | REASON_COST);
  }).Register();
  board.Destroy(me, monster).Forced(banisher).Resolve();
  ASSERT_TRUE(equip.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(me), 8000 - monster.GetBaseAttack());
  EXPECT_EQ(Duel::GetLP(opponent), Duel::GetLP(me));
}

// Its burn answers only the monster that it was equipped to in its present life. Under the GOAT
// rules, back in the hand and activated on a monster that leaves before it resolves, it is
// destroyed for want of one; under the others, banished for a while as its monster is destroyed, it
// comes back alone and is destroyed. Neither time does the monster of its earlier life burn anyone
// again.
TEST(Morphtronic, TheEquipBurnsForNoMonsterOfAnEarlierLife) {
  for (DuelFlag mode : {DUEL_MODE_GOAT, DUEL_MODE_MR5}) {
    SCOPED_TRACE(mode == DUEL_MODE_GOAT ? "GOAT" : "MR5");
    Board board({.mode = mode});
    Card equip = board.Place(me, LOCATION_HAND, kEquip);
    Card first = board.Place(opponent, LOCATION_MZONE, Morphtronic(4));
    board.Activate(equip).Choose({first}).Resolve();
    board.Destroy(me, first).Resolve();
    ASSERT_EQ(Duel::GetLP(me), 8000 - first.GetBaseAttack());
    ASSERT_EQ(Duel::GetLP(opponent), Duel::GetLP(me));
    int lp = Duel::GetLP(me);
    Card second = board.Place(opponent, LOCATION_MZONE, Morphtronic(4));
    board.SendToHand(me, equip).Resolve();
    if (mode == DUEL_MODE_GOAT) {
      board.Activate(equip)
          .Choose({second})
          .Meanwhile([&] { Duel::SendtoHand(second, REASON_EFFECT); })
          .Resolve();
    } else {
      board.Activate(equip).Choose({second}).Resolve();
      ASSERT_EQ(equip.GetEquipTarget(), second);
      board
          .Do(opponent,
              [&](const Call&) {
                Duel::Remove(equip, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
                Duel::Destroy(second, REASON_EFFECT);
                Duel::ReturnToField(equip);
              })
          .Resolve();
    }
    EXPECT_TRUE(equip.IsReason(REASON_LOST_TARGET));
    EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(me), lp);
    EXPECT_EQ(Duel::GetLP(opponent), lp);
  }
}

TEST(Morphtronic, TheFeederGains800ForEachMorphtronicSent) {
  Board board;
  Card feeder = board.Place(me, LOCATION_MZONE, kFeeder);
  Group sent = board.Fill(me, LOCATION_HAND, 3, kMorphtronic);
  board.Place(me, LOCATION_HAND, Plain{});
  Card kept = board.Place(me, LOCATION_HAND, kMorphtronic);
  board.Activate(feeder).Choose(sent).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
  EXPECT_EQ(feeder.GetAttack(), 1500 + 2400);
  EXPECT_FALSE(board.CanActivate(feeder));

  // Turned face-down before it resolves, it sends nothing and gains nothing.
  Board hidden;
  Card set = hidden.Place(me, LOCATION_MZONE, kFeeder);
  Card held = hidden.Place(me, LOCATION_HAND, kMorphtronic);
  hidden.Activate(set)
      .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
  hidden.ChangePosition(me, set, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(set.GetAttack(), 1500);
}

TEST(Morphtronic, TheRevengerCallsALowMorphtronicWhenDestroyedInAttackPosition) {
  Board board({.turn_player = opponent});
  Card revenger = board.Place(me, LOCATION_MZONE, kRevenger);
  Card called = board.Place(me, LOCATION_GRAVE, Morphtronic(4));
  Card held = board.Place(me, LOCATION_HAND, Morphtronic(2));
  board.Place(me, LOCATION_GRAVE, kRevenger);
  board.Place(me, LOCATION_HAND, Morphtronic(5));
  board.Place(me, LOCATION_DECK, Morphtronic(4));
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
  board.Attack(attacker, revenger)
      .Trigger(revenger)
      .Offering({called, held})
      .Choose({called})
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));

  Board defense({.turn_player = opponent});
  Card guard = defense.Place(me, LOCATION_MZONE, kRevenger, kDefense);
  defense.Place(me, LOCATION_HAND, Morphtronic(4));
  Card hitter = defense.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
  defense.Attack(hitter, guard).NeverOffering(guard).Resolve();
}

// A monster whose summoning condition refuses the summon is neither offered nor enough to offer the
// trigger, as the summon itself would refuse it.
TEST(Morphtronic, TheRevengerOffersNoMonsterThatItsSummonWouldRefuse) {
  auto refusing = [](Board& board) {
    Card card = board.Place(me, LOCATION_GRAVE, Morphtronic(4));
    SingleEffect(card, EFFECT_SPSUMMON_CONDITION).Register();
    return card;
  };
  Board board({.turn_player = opponent});
  Card revenger = board.Place(me, LOCATION_MZONE, kRevenger);
  Card refused = refusing(board);
  Card called = board.Place(me, LOCATION_HAND, Morphtronic(3));
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
  board.Attack(attacker, revenger).Trigger(revenger).Offering({called}).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(refused.IsLocation(LOCATION_GRAVE));

  Board alone({.turn_player = opponent});
  Card lone = alone.Place(me, LOCATION_MZONE, kRevenger);
  refusing(alone);
  Card hitter = alone.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
  alone.Attack(hitter, lone).NeverOffering(lone).Resolve();
}

// In Defense Position no card effect of either player can target a Morphtronic monster on either
// field.
TEST(Morphtronic, TheRevengerShieldsMorphtronicMonstersInDefense) {
  Board board;
  Card revenger = board.Place(me, LOCATION_MZONE, kRevenger, kDefense);
  Card mine = board.Place(me, LOCATION_MZONE, kMorphtronic);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kMorphtronic);
  Card plain = board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(Targetable(board, opponent, mine));
  EXPECT_FALSE(Targetable(board, me, mine));
  EXPECT_FALSE(Targetable(board, me, theirs));
  EXPECT_TRUE(Targetable(board, opponent, plain));
  Duel::ChangePosition(revenger, POS_FACEUP_ATTACK);
  EXPECT_TRUE(Targetable(board, opponent, mine));
}

// Of several summoned together, only the face-up Morphtronic monsters in Attack Position turn, the
// opponent's too.
TEST(Morphtronic, TheTurnerTurnsSummonedMorphtronicMonstersToDefense) {
  Board board;
  Card turner = board.Place(me, LOCATION_SZONE, kTurner, {.position = POS_FACEUP});
  Card mine = board.Place(me, LOCATION_HAND, kMorphtronic);
  Card plain = board.Place(me, LOCATION_HAND, Plain{});
  Card theirs = board.Place(opponent, LOCATION_HAND, kMorphtronic);
  board
      .Do(me,
          [&](const Call& call) {
            Duel::SpecialSummonStep(mine, call.tp, {.position = POS_FACEUP_ATTACK});
            Duel::SpecialSummonStep(plain, call.tp, {.position = POS_FACEUP_ATTACK});
            Duel::SpecialSummonComplete();
          })
      .Trigger(turner)
      .Resolve();
  EXPECT_TRUE(mine.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(plain.IsPosition(POS_FACEUP_ATTACK));
  board.SummonByEffect(theirs, {.position = POS_FACEUP_ATTACK}).By(me).Trigger(turner).Resolve();
  EXPECT_TRUE(theirs.IsPosition(POS_FACEUP_DEFENSE));
  Card summoned = board.Place(me, LOCATION_HAND, kMorphtronic);
  board.Summon(summoned).Decline(turner).Resolve();
  EXPECT_TRUE(summoned.IsPosition(POS_FACEUP_ATTACK));
  // Gone before it resolves, it turns nothing.
  Card late = board.Place(me, LOCATION_HAND, kMorphtronic);
  board.SummonByEffect(late, {.position = POS_FACEUP_ATTACK})
      .Trigger(turner)
      .Meanwhile([&] { Duel::SendtoHand(turner, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(late.IsPosition(POS_FACEUP_ATTACK));
}

// An earlier link's cost banishes one of the summoned monsters and returns it before the Turner's
// link is made: that one is a new card, not one of those summoned, and stays in Attack Position.
TEST(Morphtronic, TheTurnerPassesOverASummonThatMovedOnBeforeItsLink) {
  Board board;
  Card turner = board.Place(me, LOCATION_SZONE, kTurner, {.position = POS_FACEUP});
  Card moved = board.Place(me, LOCATION_HAND, kMorphtronic);
  Card stayed = board.Place(me, LOCATION_HAND, kMorphtronic);
  Card holder = board.Place(me, LOCATION_MZONE);
  BanishesAndReturnsOn(holder, EVENT_SPSUMMON_SUCCESS, moved);
  board
      .Do(me,
          [&](const Call& call) {
            Duel::SpecialSummonStep(moved, call.tp, {.position = POS_FACEUP_ATTACK});
            Duel::SpecialSummonStep(stayed, call.tp, {.position = POS_FACEUP_ATTACK});
            Duel::SpecialSummonComplete();
          })
      .Forced(holder)
      .Trigger(turner)
      .Resolve();
  ASSERT_TRUE(moved.IsOnField());
  EXPECT_TRUE(moved.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_TRUE(stayed.IsPosition(POS_FACEUP_DEFENSE));
}

// 1800, 1800 and 1200 face-up with one face-down: either 1800 may be attacked and nothing else.
TEST(Morphtronic, TheHunterAttacksOnlyTheStrongest) {
  Board board;
  Card hunter = board.Place(me, LOCATION_MZONE, kHunter);
  Card a = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 1800});
  Card b = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 1800});
  board.Place(opponent, LOCATION_MZONE, Plain{.attack = 1200});
  board.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000}, {.position = POS_FACEDOWN_DEFENSE});
  board.ToBattlePhase().Resolve();
  Card::AttackTargets targets = hunter.GetAttackableTarget();
  EXPECT_EQ(targets.monsters.size(), 2);
  EXPECT_TRUE(targets.monsters.IsContains(a) && targets.monsters.IsContains(b));
  EXPECT_FALSE(targets.direct);

  Board hidden;
  Card second = hidden.Place(me, LOCATION_MZONE, kHunter);
  hidden.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  hidden.ToBattlePhase().Resolve();
  EXPECT_EQ(second.GetAttackableTarget().monsters.size(), 1);
}

TEST(Morphtronic, TheHunterDrawsAttacksInDefense) {
  Board board({.turn_player = opponent});
  Card hunter = board.Place(me, LOCATION_MZONE, kHunter, kDefense);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{});
  Group open = attacker.GetAttackableTarget().monsters;
  EXPECT_TRUE(open.IsContains(hunter));
  EXPECT_FALSE(open.IsContains(other));
  Duel::ChangePosition(hunter, POS_FACEUP_ATTACK);
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.IsContains(other));
}

// What the Stacker, the Caller, the Revenger and the Feeder take at resolution is declared for no
// player: here they are the opponent's.
TEST(Morphtronic, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card stacker = board.Place(opponent, LOCATION_MZONE, kStacker);
    board.Place(opponent, LOCATION_DECK, kMorphtronicSpell);
    board.Activate(stacker, 0)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK);
          ExpectDeclaredFrom(1, CATEGORY_TODECK, 1, PLAYER_0, LOCATION_HAND);
        })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
    board.Place(opponent, LOCATION_HAND, Morphtronic(4));
    board.Activate(caller)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
  {
    Board board;
    Card revenger = board.Place(opponent, LOCATION_MZONE, kRevenger);
    board.Place(opponent, LOCATION_GRAVE, Morphtronic(4));
    Card attacker = board.Place(me, LOCATION_MZONE, Plain{.attack = 3000});
    board.Attack(attacker, revenger)
        .Trigger(revenger)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_GRAVE);
        })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card feeder = board.Place(opponent, LOCATION_MZONE, kFeeder);
    Card sent = board.Place(opponent, LOCATION_HAND, kMorphtronic);
    board.Activate(feeder)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_HAND); })
        .Choose({sent})
        .Resolve();
  }
}

}  // namespace
