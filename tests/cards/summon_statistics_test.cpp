/*
 * Checks cards whose summon changes numbers or positions: ATK, DEF, Levels, Life Points, or which
 * monsters may attack. The tests summon the card, answer its trigger and compare the resulting
 * values, written as sums of the starting value and the change. Many then build another board on
 * which a monster is turned face-down while the trigger waits, to show that nothing is gained or
 * lent. The monster is turned face-up again before most of these readings, so that an effect
 * merely hidden by its position would show.
 */
#include <algorithm>

#include "board.h"

namespace {

// Its 2000 ATK lies between the 1500 of the card that declares a type and the 2500 it reaches when
// battling that type, so the result of the battle shows whether the ATK was lent.
constexpr Plain kDragon = {.race = RACE_DRAGON, .attack = 2000};
constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};

// A monster whose own effect Special Summons `card` from wherever it is.
Card Reviver(Board& board, Card card, Race race) {
  // The race is left to the caller, because one card below reacts only when a Zombie's effect
  // revives it. The operation holds the card by value.
  Card reviver = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = race});
  Ignition(reviver, LOCATION_MZONE)
      .SetOperation([card](const Call&) { Duel::SpecialSummon(card, me); })
      .Register();
  return reviver;
}

TEST(SummonStatistics, TheDeclaredTypeLendsAttackOnlyInBattleWithIt) {
  struct Case {
    Plain defender;
    bool wins;
  };
  // Both defenders have 2000 ATK and differ in race. Against the Dragon the attacker wins; against
  // the other it fights with 1500 and is destroyed.
  for (auto [defender, wins] : {Case{kDragon, true}, {{.attack = 2000}, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 1525329);
    Card target = board.Place(opponent, LOCATION_MZONE, defender);
    board.Summon(c).Forced(c).Announce(RACE_DRAGON).Resolve();
    board.Attack(c, target).Resolve();
    EXPECT_EQ(target.IsLocation(LOCATION_GRAVE), wins);
    EXPECT_EQ(c.IsOnField(), wins);
    if (wins) {
      // The lent ATK must be gone once the battle is over.
      EXPECT_EQ(c.GetAttack(), 1500);
    }
  }
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 1525329);
  board.Summon(c).Forced(c).Announce(RACE_DRAGON).Resolve();
  // No target makes it a direct attack. With no Dragon in the battle nothing is lent, so the
  // damage is the plain 1500.
  board.Attack(c).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500);
  Board battle;
  Card declarer = battle.Place(me, LOCATION_HAND, 1525329);
  Card dragon = battle.Place(opponent, LOCATION_MZONE, kDragon);
  battle.Summon(declarer).Forced(declarer).Announce(RACE_DRAGON).Resolve();
  battle.Attack(declarer, dragon).Resolve();
  // The size of the loan shows in the damage: 1500 + 1000 - 2000 = 500.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 500);
}

TEST(SummonStatistics, TheTypeDeclarerTurnedFaceDownGetsNoBattleTrigger) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 1525329);
  board.Summon(c)
      .Forced(c)
      .Announce(RACE_DRAGON)
      .Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again before the battle, so its position no longer stands in the way. It still
  // fights with 1500, and the Dragon survives.
  Duel::ChangePosition(c, POS_FACEUP_ATTACK);
  Card dragon = board.Place(opponent, LOCATION_MZONE, kDragon);
  board.Attack(c, dragon).Resolve();
  EXPECT_TRUE(dragon.IsOnField() && c.IsLocation(LOCATION_GRAVE));
}

TEST(SummonStatistics, ADefenderOfEitherPlayerIsTurnedFaceupAttack) {
  for (Player owner : {me, opponent}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 15658249);
    Card set = board.Place(owner, LOCATION_MZONE, {}, kSetMonster);
    Card attacking = board.Place(opponent, LOCATION_MZONE);
    // Only the face-down Defense Position monster may be offered, whichever player controls it.
    // The monster already in Attack Position and the summoned card are not candidates.
    board.Summon(c).Forced(c).Offering({set}).Resolve();
    EXPECT_TRUE(set.IsPosition(POS_FACEUP_ATTACK) && attacking.IsPosition(POS_FACEUP_ATTACK));
  }
}

TEST(SummonStatistics, AfterATributeSummonTheOpponentsMonstersCannotAttackNextTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 16469012);
  Card tribute = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Summon(c).Choose(tribute).Forced(c).Resolve();
  // The card leaves the field before the opponent's turn, so the ban on attacks must not depend on
  // its staying there.
  Duel::SendtoHand(c, REASON_EFFECT);
  board.EndTurn().Resolve();
  // Comes to the field after the effect has resolved and must be barred as well, so the effect
  // covers the player's monsters and not a list made at resolution.
  Card newcomer = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanAttack(theirs) || board.CanAttack(newcomer));
  board.EndTurn().Resolve();
  // One more full round leads to the opponent's following turn, when the ban must be over.
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanAttack(theirs));
}

TEST(SummonStatistics, TheLevelRaiserReachesOnlyAnotherMonsterWithALevel) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 16719802);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // None of the next three can be offered: Xyz and Link Monsters have no Level, even where a
  // number is set here, and the last one is face-down. The card itself is missing from the offer
  // too.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK, .level = 1});
  board.Place(opponent, LOCATION_MZONE, {}, kSetMonster);
  board.Summon(c).Trigger(c).Offering({theirs}).Resolve();
  // 4 + 2 = 6 for this turn, back to 4 after it.
  EXPECT_EQ(theirs.GetLevel(), 6);
  board.EndTurn().Resolve();
  EXPECT_EQ(theirs.GetLevel(), 4);
  Board turned;
  Card raiser = turned.Place(me, LOCATION_HAND, 16719802);
  Card target = turned.Place(opponent, LOCATION_MZONE);
  turned.Summon(raiser)
      .Trigger(raiser)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(target, POS_FACEUP_ATTACK);
  EXPECT_EQ(target.GetLevel(), 4);
}

TEST(SummonStatistics, TheFishLowersEveryLevelFourFishItselfIncludedForGood) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 17643265);
  Card fish = board.Place(me, LOCATION_MZONE, {.race = RACE_FISH});
  Card three = board.Place(me, LOCATION_MZONE, {.race = RACE_FISH, .level = 3});
  Card warrior = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_FISH});
  board.Summon(c).Trigger(c).Resolve();
  // Two turn ends, so that a change lasting for one turn would have worn off before the Levels are
  // read.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(c.GetLevel(), 3);
  // Level 4 Fish on its owner's side drop to 3, the summoned card among them. The level 3 Fish,
  // the monster of another race and the opponent's Fish each miss one condition and stay as they
  // are.
  EXPECT_EQ(fish.GetLevel(), 3);
  EXPECT_EQ(three.GetLevel(), 3);
  EXPECT_EQ(warrior.GetLevel(), 4);
  EXPECT_EQ(theirs.GetLevel(), 4);
}

TEST(SummonStatistics, TheFishAttacksTwiceAndNeedsALevelFourFishForItsTrigger) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 17643265);
  board.Attack(c).Resolve();
  board.Attack(c).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2 * 1700);
  Card other = board.Place(me, LOCATION_HAND, 17643265);
  // With the first copy face-down, the new one is the only face-up Fish. The trigger is still
  // offered, so the card counts itself.
  Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE);
  // The Battle Phase has been used for the two attacks, so the Normal Summon has to wait for Main
  // Phase 2.
  board.ToMainPhase2().Resolve();
  board.Summon(other).Decline(other).Resolve();
  EXPECT_EQ(other.GetLevel(), 4);
}

TEST(SummonStatistics, TheWaterGainsAGraveMonstersAttackOnceAcrossItsSummons) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 2102065);
  Card water = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER, .attack = 1800});
  // Three cards the trigger must pass over: a WATER monster with no ATK to give, one that is not
  // WATER, and a WATER monster in the opponent's Graveyard.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER, .attack = 0});
  board.Place(me, LOCATION_GRAVE, {.attack = 2500});
  board.Place(opponent, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER, .attack = 2000});
  board.Summon(c).Trigger(c).Offering({water}).Resolve();
  EXPECT_EQ(c.GetAttack(), 1000 + 1800);
  Duel::SendtoHand(c, REASON_EFFECT);
  // The WATER monster is still in the Graveyard, so there is a target. The card is silent because
  // both kinds of summon share one use per turn.
  board.SummonByEffect(c).NeverOffering(c).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(c.GetAttack(), 1000);
}

TEST(SummonStatistics, TheWaterSentFromTheHandStillLendsAThousand) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, 2102065);
  Card water = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board
      .Do(opponent,
          [&](const Call&) {
            Duel::SendtoGrave(c, REASON_EFFECT);
            // A second event after the sending. The trigger must still be offered although the
            // sending was not the last thing to happen.
            Duel::Recover(opponent, 100, REASON_EFFECT);
          })
      .Trigger(c)
      .Offering({water})
      .Resolve();
  // The default 1000 ATK plus the 1000 lent.
  EXPECT_EQ(water.GetAttack(), 2000);
}

TEST(SummonStatistics, AWaterMonsterTurnedFaceDownGainsNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 2102065);
  Card water = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board.SendToGrave(opponent, c)
      .By(me)
      .Trigger(c)
      .Meanwhile([&] { Duel::ChangePosition(water, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(water, POS_FACEUP_ATTACK);
  EXPECT_EQ(water.GetAttack(), 1000);
}

TEST(SummonStatistics, TheDragonTributeLendsHalfItsPrintedAttack) {
  struct Case {
    Plain tribute;
    int gained;
  };
  // Half of an odd printed ATK is rounded up, as every halving is.
  for (auto [tribute, gained] : {Case{{.race = RACE_DRAGON, .attack = 2400}, 1200},
                                 {{.race = RACE_DRAGON, .attack = 1501}, 751},
                                 {{.race = RACE_DRAGON, .attack = -1}, 0},
                                 {{.attack = 2400}, 0}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 23770284);
    Card t = board.Place(me, LOCATION_MZONE, tribute);
    // The Tribute is chosen first. The trigger is then expected only for a Dragon, since with
    // another race it must not start at all.
    Play summon = board.Summon(c).Choose(t);
    if (tribute.race == RACE_DRAGON) {
      summon.Forced(c).Resolve();
    } else {
      summon.Resolve();
    }
    EXPECT_EQ(c.GetAttack(), 2000 + gained);
  }
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 23770284);
  Card dragon = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .attack = 2400});
  board.Summon(c)
      .Choose(dragon)
      .Forced(c)
      .Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(c, POS_FACEUP_ATTACK);
  EXPECT_EQ(c.GetAttack(), 2000);
}

// A Tribute Summon that Tributes nothing runs no material check: the Dragon Tributed for an
// earlier summon of the card does not start its trigger.
TEST(SummonStatistics, TheDragonTributeOfAnEarlierSummonDoesNotCount) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 23770284);
  Card dragon = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .attack = 2400});
  board.Summon(c).Choose(dragon).Forced(c).Resolve();
  ASSERT_EQ(c.GetAttack(), 2000 + 1200);
  board.SendToHand(me, c).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Lets the card be Tribute Summoned without a Tribute, so nothing replaces the record of the
  // earlier Dragon except the card's own handling of it.
  SingleEffect(c, EFFECT_SUMMON_PROC).SetValue(SUMMON_TYPE_TRIBUTE).Register();
  board.Summon(c).Resolve();
  ASSERT_TRUE(c.IsLocation(LOCATION_MZONE) && c.IsTributeSummoned());
  EXPECT_EQ(c.GetAttack(), 2000);
  // A trigger that started and gave nothing would leave the ATK at 2000 as well, so the log is
  // counted: one activation in all, that of the first summon.
  EXPECT_EQ(std::ranges::count_if(board.Log(),
                                  [](const std::string& line) {
                                    return line.find("activates effect") != std::string::npos;
                                  }),
            1);
}

TEST(SummonStatistics, TheDragonSurvivesAnEvenBattleAndPierces) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 23770284);
  Card even = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // 2000 against 2000 would normally destroy both monsters; here only the opponent's goes.
  board.Attack(c, even).Resolve();
  EXPECT_TRUE(c.IsOnField() && even.IsLocation(LOCATION_GRAVE));
  // The card has already attacked this turn, so the second battle waits for its owner's next turn.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 500}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(c, wall).Resolve();
  // Piercing damage is ATK minus DEF: 2000 - 500 = 1500.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500);
}

TEST(SummonStatistics, TheChosenOptionRaisesTheLevelUntilTheEndOfTurn) {
  for (int option : {0, 2}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 25788011);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    board.SummonByEffect(c).Trigger(c).Choose(theirs).Option(option).Resolve();
    // Options count from 0 and each gives one Level more than its index: option 0 makes 5, option
    // 2 makes 7.
    EXPECT_EQ(theirs.GetLevel(), 4 + option + 1);
    board.EndTurn().Resolve();
    EXPECT_EQ(theirs.GetLevel(), 4);
  }
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 25788011);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(c)
      .Trigger(c)
      .Choose(theirs)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(theirs, POS_FACEUP_ATTACK);
  EXPECT_EQ(theirs.GetLevel(), 4);
}

TEST(SummonStatistics, TheCopierKeepsTheBaseValuesAfterTheModelLeaves) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 26376390);
  Card model = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 1500});
  // Raises the model to 2700, so that copying the current ATK instead of the base value would
  // show.
  model.UpdateAttack(700);
  board.Place(opponent, LOCATION_MZONE, {}, kSetMonster);
  board.Summon(c).Forced(c).Offering({model}).Resolve();
  // The model leaves and the turn ends before the copy is read, so the copied values depend on
  // neither.
  Duel::SendtoGrave(model, REASON_EFFECT);
  board.EndTurn().Resolve();
  EXPECT_EQ(c.GetAttack(), 2000);
  EXPECT_EQ(c.GetDefense(), 1500);
  Board turned;
  Card copier = turned.Place(me, LOCATION_HAND, 26376390);
  Card hidden = turned.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 1500});
  turned.Summon(copier)
      .Forced(copier)
      .Meanwhile([&] { Duel::ChangePosition(hidden, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(copier.GetAttack(), 0);
  // Now the copier itself is the one turned face-down; neither value may be copied onto it.
  Board self_turned;
  Card hiding = self_turned.Place(me, LOCATION_HAND, 26376390);
  self_turned.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 1500});
  self_turned.Summon(hiding)
      .Forced(hiding)
      .Meanwhile([&] { Duel::ChangePosition(hiding, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(hiding, POS_FACEUP_ATTACK);
  EXPECT_EQ(hiding.GetAttack(), 0);
  EXPECT_EQ(hiding.GetDefense(), 0);
  Board alone;
  Card lone = alone.Place(me, LOCATION_HAND, 26376390);
  // The trigger is forced, so it starts even with no monster to copy, and the ATK stays at 0.
  alone.Summon(lone).Forced(lone).Resolve();
  EXPECT_EQ(lone.GetAttack(), 0);
}

TEST(SummonStatistics, TheRevivedZombieDetachesAndStrengthensAZombie) {
  // kRevived meets every condition. The other three each lack one: a material to detach, a Zombie
  // as the source of the revival, or the Graveyard as the starting place.
  enum Case { kRevived, kNoMaterial, kNotZombie, kFromHand };
  for (Case which : {kRevived, kNoMaterial, kNotZombie, kFromHand}) {
    Board board;
    Card c = board.Place(me, which == kFromHand ? LOCATION_HAND : LOCATION_GRAVE, 30494314);
    Card reviver = Reviver(board, c, which == kNotZombie ? RACE_WARRIOR : RACE_ZOMBIE);
    // The Xyz Monster is the opponent's, so the material may be detached from the other side of
    // the field.
    Card xyz = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ});
    Card material = which != kNoMaterial ? board.Attach(xyz, Plain{}) : Card();
    // A second material makes the detaching a real choice, and the last checks can tell the chosen
    // one from the one left behind.
    Card kept = which == kRevived ? board.Attach(xyz, Plain{}) : Card();
    Card zombie = board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE});
    board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .race = RACE_ZOMBIE});
    if (which != kRevived) {
      board.Activate(reviver).NeverOffering(c).Resolve();
      continue;
    }
    board.Activate(reviver)
        .Trigger(c)
        .Offering({reviver, zombie, c})
        .Choose(zombie)
        .Choose(material)
        .Resolve();
    EXPECT_TRUE(material.IsLocation(LOCATION_GRAVE) && kept.IsLocation(LOCATION_OVERLAY));
    EXPECT_EQ(zombie.GetLevel(), 5);
    // 1000 + 300, and the Level goes from 4 to 5.
    EXPECT_EQ(zombie.GetAttack(), 1300);
  }
}

TEST(SummonStatistics, TheMaterialIsDetachedEvenWhenTheZombieIsNoLongerFaceup) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, 30494314);
  Card reviver = Reviver(board, c, RACE_ZOMBIE);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  board.Attach(xyz, Plain{});
  board.Activate(reviver)
      .Trigger(c)
      .Choose(c)
      .Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The detaching comes first and does not depend on the target, so it happens even though the
  // target can no longer be strengthened.
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
  Duel::ChangePosition(c, POS_FACEUP_ATTACK);
  EXPECT_EQ(c.GetLevel(), 4);
  EXPECT_EQ(c.GetAttack(), 1600);
}

TEST(SummonStatistics, TheGlimpseOfTheExtraDeckGivesAttackOrLifePoints) {
  struct Case {
    int seen;
    int attack, lp;
  };
  // From 2000 ATK on, the card gains 1000 ATK: 1300 + 1000 = 2300. A seen monster of 1800 gives
  // its ATK as Life Points instead: 8000 + 1800 = 9800.
  for (auto [seen, attack, lp] : {Case{2000, 2300, 8000}, {1800, 1300, 9800}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 21088856);
    Card extra = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = seen});
    board.Summon(c).Forced(c).Resolve();
    EXPECT_TRUE(board.WasShown(extra, me));
    EXPECT_EQ(c.GetAttack(), attack);
    EXPECT_EQ(Duel::GetLP(me), lp);
  }
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 21088856);
  // 2500 is well above the bound, so the ATK gain would apply if the card had stayed face-up.
  board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 2500});
  board.Summon(c)
      .Forced(c)
      .Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(c, POS_FACEUP_ATTACK);
  EXPECT_EQ(c.GetAttack(), 1300);
}

}  // namespace
