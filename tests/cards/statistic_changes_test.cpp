/*
 * Plays out single cards, named by passcode, that change the ATK, DEF, Level or protection of
 * monsters, and checks the numbers they leave. A test places the card and the monsters around it
 * on a fresh Board, then extends the play with choices, answers and Meanwhile steps that change
 * the field between activation and resolution, and ends it with Resolve. The sums start from a
 * plain monster's 1000 ATK, 1000 DEF and Level 4 and from 8000 life points. Where CanActivate is
 * first refused, the placement or attack that follows supplies what the card lacked, so the order
 * of the steps matters.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};
constexpr Passcode kBoost = 17814387;  // a Trap: a face-up monster gains 500 ATK
// The Spell 15471265 gives its values to this monster; the tests place one so that the Spell has
// something to work on.
constexpr Passcode kBearer = 57116033;

// Whether an effect of that player, of a card of that type, fails to touch the monster.
bool Resists(Board& board, Card monster, Player player, CardType type) {
  // An effect of the given player and type does nothing but ask the monster whether it is immune
  // to that very effect. The answer starts as false, so an effect that never ran would read as not
  // resisted.
  bool immune = false;
  auto look = [&](const Call& call) { immune = monster.IsImmuneToEffect(call.e); };
  board.Do(player, look, type).Resolve();
  return immune;
}

// An opponent's Set Trap that can only answer a card becoming the target of an effect.
Card TargetingAnswer(Board& board) {
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The event is what makes this trap a probe: a chain in which no card becomes a target gives it
  // nothing to answer.
  Activation(trap, EVENT_BECOME_TARGET).Register();
  return trap;
}

TEST(StatisticChanges, ABoostTurnsABattleFromTheDamageStepAndEndsWithTheTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBoost);
  Card attacker = board.Place(me, LOCATION_MZONE);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(attacker, defender).RespondWhen(Duel::IsDamageStep, trap).Choose(attacker).Resolve();
  // The boost has to arrive before damage is worked out: 1000 + 500 = 1500 ATK against 1200 takes
  // 300 from 8000. Without it the attacker would lose the battle.
  EXPECT_EQ(Duel::GetLP(opponent), 7700);
  board.EndTurn().Resolve();
  EXPECT_EQ(attacker.GetAttack(), 1000);
}

// There is no expectation on a number here. The check lies in the answer, a trap that can be
// chained only when the card has targeted the monster.
TEST(StatisticChanges, TheMonsterIsTargeted) {
  for (Passcode code : {kBoost, 18190572, 14731897, 25005816, 22346472, 19254117, 20501450}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, code);
    board.Place(me, LOCATION_MZONE);
    board.Activate(card).Respond(TargetingAnswer(board)).Resolve();
  }
}

// The target is legal when the card is activated and is hidden only while the link waits, so these
// cards must look at its face again when they resolve.
TEST(StatisticChanges, ATargetTurnedFaceDownIsLeftAlone) {
  for (Passcode code : {kBoost, 18190572, 14731897, 25005816, 20501450, 22346472, 27753563}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, code);
    Card monster = board.Place(me, LOCATION_MZONE);
    board.Activate(trap)
        .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    // One sum serves cards that change ATK and cards that change DEF, since an untouched monster
    // has 1000 of each.
    EXPECT_EQ(monster.GetAttack() + monster.GetDefense(), 2000) << code;
  }
}

TEST(StatisticChanges, EachMonsterGainsForItsOwnMaterials) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 11224934);
  Group xyz = board.Fill(me, LOCATION_MZONE, 2, {.type = TYPE_XYZ});
  // Both Xyz monsters are face-up already, but neither has a material yet, and that is enough to
  // refuse the Trap.
  EXPECT_FALSE(board.CanActivate(trap));
  // Listing xyz[1] twice gives it two materials against one for xyz[0]. At 300 each the gains are
  // 300 and 600, so a shared total of 900 would be noticed.
  for (Card holder : {xyz[0], xyz[1], xyz[1]}) board.Attach(holder);
  board.Activate(trap).Resolve();
  EXPECT_EQ(xyz[0].GetAttack(), 1300);
  EXPECT_EQ(xyz[1].GetAttack(), 1600);
}

TEST(StatisticChanges, BeastsAreCountedOnceAtResolution) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 1689516);
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_BEAST});
  // A Beast on the opponent's side alone does not make the Spell usable.
  EXPECT_FALSE(board.CanActivate(spell));
  Group beasts = board.Fill(me, LOCATION_MZONE, 3, {.race = RACE_BEAST});
  // Three Beasts of mine at 200 each give every one of them 600. Counting the opponent's Beast as
  // well would give 800, and 1800 ATK.
  board.Activate(spell).Resolve();
  // Placed after the resolution, this Beast neither gains anything nor raises the others' share.
  Card late = board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST});
  for (Card beast : beasts) EXPECT_EQ(beast.GetAttack(), 1600);
  EXPECT_EQ(late.GetAttack(), 1000);
}

TEST(StatisticChanges, DefenseBecomesTheTotalAndThenZero) {
  Board board;
  Card total = board.Place(me, LOCATION_SZONE, 14731897);
  Card zero = board.Place(opponent, LOCATION_SZONE, 18190572);
  Card wall = board.Place(me, LOCATION_MZONE, {.defense = 1200});
  Card helper = board.Place(me, LOCATION_MZONE, {.defense = 800});
  // The unknown DEF adds nothing to the total, yet the monster may still be chosen as a target.
  Card unknown = board.Place(me, LOCATION_MZONE, {.defense = UNKNOWN_STAT});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_LINK, .level = 1});
  board.Place(me, LOCATION_MZONE, {}, kSetMonster);
  // The Link monster, which has no DEF, and the Set monster are left out of the offer. The total
  // is 1200 + 800 + 0 = 2000; the Set monster's 1000 would have made it 3000.
  board.Activate(total).Offering({wall, helper, unknown}).Choose(wall).Resolve();
  // The helper goes after the total was set, to show that the wall keeps 2000 and does not follow
  // the field.
  board.Destroy(opponent, helper).Resolve();
  EXPECT_EQ(wall.GetDefense(), 2000);
  board.Activate(zero).Offering({wall, unknown}).Choose(wall).Resolve();
  EXPECT_EQ(wall.GetDefense(), 0);
}

TEST(StatisticChanges, TheBearerTakesThePrintedValuesOfTheBanishedMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 15471265);
  Card bearer = board.Place(me, LOCATION_MZONE, kBearer);
  Card spent = board.Place(me, LOCATION_GRAVE, {.attack = 2400, .defense = UNKNOWN_STAT});
  Card other = board.Place(me, LOCATION_GRAVE, {.attack = 100});
  // The chosen monster is banished from the Graveyard, while the answering trap shows that another
  // card, the bearer, is targeted.
  board.Activate(spell).Choose(spent).Respond(TargetingAnswer(board)).Resolve();
  EXPECT_TRUE(spent.IsLocation(LOCATION_REMOVED) && other.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(bearer.GetAttack(), 2400);
  // Adding 500 brings out the value underneath: the result is exactly 500 only if the banished
  // monster's unknown DEF was taken over as 0.
  board.Do(me, [&](const Call&) { bearer.UpdateDefense(500); }).Resolve();
  EXPECT_EQ(bearer.GetDefense(), 500);
}

TEST(StatisticChanges, ACostPaidFromTheFieldSparesTheOnlyBearer) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 15471265);
  Card bearer = board.Place(me, LOCATION_MZONE, kBearer);
  board.Place(me, LOCATION_GRAVE);
  // Under this effect the monster in the Graveyard no longer serves to pay, and the payment comes
  // from the field.
  board.Affect(me, 69832741);
  // The bearer is the only monster on the field. Banishing it would pay the cost but leave nobody
  // to receive the values, so the Spell must be refused.
  EXPECT_FALSE(board.CanActivate(spell));
  // The payer stands at 1700 + 500 = 2200 ATK. The bearer ends at 1700, so the printed value is
  // passed on and the gain is not.
  board.Affect(board.Place(me, LOCATION_MZONE, {.attack = 1700}), EFFECT_UPDATE_ATTACK, 500);
  board.Activate(spell).Resolve();
  EXPECT_EQ(bearer.GetAttack(), 1700);
}

TEST(StatisticChanges, TheDieWeakensOnlyTheOpponentsMonsters) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 126218);
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {}, kSetMonster);
  // A monster of mine and a face-down one of the opponent's are not enough; the Trap wants a
  // face-up opposing monster.
  EXPECT_FALSE(board.CanActivate(trap));
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  // The roll is fixed at 4, which takes 400 from ATK and DEF alike: 1000 - 400 = 600.
  board.Rig({4});
  board.Activate(trap).Resolve();
  for (Card monster : theirs) EXPECT_TRUE(monster.IsAttack(600) && monster.IsDefense(600));
  EXPECT_EQ(mine.GetAttack(), 1000);
}

TEST(StatisticChanges, EachSideGainsForItsOwnLevels) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 18752707);
  board.Place(me, LOCATION_MZONE, {.level = 3});
  // An Xyz monster has no Level, so it adds nothing to the sum but still gains from it: Level 3 on
  // my side is worth 300.
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.level = 7});
  EXPECT_FALSE(board.CanActivate(spell));
  // This face-down monster is the only thing added between the refusal and the activation. Its own
  // Level stays out of the sum: the opponent's side gains 7 x 100 = 700, not 1100.
  board.Place(opponent, LOCATION_MZONE, {}, kSetMonster);
  board.Activate(spell).Resolve();
  EXPECT_EQ(xyz.GetAttack(), 1300);
  EXPECT_EQ(theirs.GetAttack(), 1700);
}

TEST(StatisticChanges, TheRankRulesCoverLaterMonsters) {
  Board board;
  // The card is activated on an empty field, so whatever the monsters below show comes from a
  // lasting rule and not from a single change at resolution.
  board.Activate(board.Place(me, LOCATION_HAND, 10282757)).Resolve();
  Card low = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 3});
  Card high = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
  Card plain = board.Place(me, LOCATION_MZONE);
  EXPECT_TRUE(low.IsAttack(1500) && low.IsDefense(1500));
  EXPECT_TRUE(high.IsAttack(1000) && plain.IsAttack(1000));
  // Rank 4 is barred from attacking, while the plain monster with Level 4 is not: the rule looks
  // at Xyz monsters only.
  EXPECT_FALSE(board.CanAttack(high));
  EXPECT_TRUE(board.CanAttack(plain));
}

TEST(StatisticChanges, PrintedMachinesAndRocksResistTheOpponentsOtherMonsters) {
  Board board;
  Card machine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  Card rock = board.Place(opponent, LOCATION_MZONE, {.race = RACE_ROCK});
  Card convert = board.Place(me, LOCATION_MZONE);
  // This monster counts as a Machine now but was not printed as one, so it must stay unprotected.
  board.Affect(convert, EFFECT_CHANGE_RACE, RACE_MACHINE);
  board.Activate(board.Place(me, LOCATION_HAND, 17841166)).Resolve();
  EXPECT_TRUE(Resists(board, machine, opponent, TYPE_MONSTER));
  // The sides are seen from the Spell's controller. The opponent's Rock therefore resists even the
  // effects of monsters on its own side.
  EXPECT_TRUE(Resists(board, rock, opponent, TYPE_MONSTER));
  EXPECT_FALSE(Resists(board, convert, opponent, TYPE_MONSTER));
  EXPECT_FALSE(Resists(board, machine, opponent, TYPE_SPELL));
  EXPECT_FALSE(Resists(board, machine, me, TYPE_MONSTER));
  // A monster's own effect is the exception: the Rock is not immune to what it activates itself.
  EXPECT_FALSE(rock.IsImmuneToEffect(Ignition(rock, LOCATION_MZONE).Register()));
}

TEST(StatisticChanges, TheOpponentsTrapsAreShutOffEvenWithoutTheSisters) {
  for (bool stays : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 12181376);
    Card sisters = board.Place(me, LOCATION_MZONE, CARD_HARPIE_LADY_SISTERS);
    Card mine = board.Place(me, LOCATION_SZONE, kBoost);
    Card theirs = board.Place(opponent, LOCATION_SZONE, kBoost);
    Card lasting = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
    Card risen = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
    board
        .Do(opponent,
            [=](const Call&) {
              // The Trap is given its monster attributes before the Summon step, and they are
              // completed before the Summon is.
              risen.AddMonsterAttribute(TYPE_NORMAL | TYPE_TRAP);
              Duel::SpecialSummonStep(risen, opponent, {.ignore_conditions = true});
              risen.AddMonsterAttributeComplete();
              Duel::SpecialSummonComplete();
            })
        .Resolve();
    // The Trap began in the Spell & Trap Zone, where it is expected again later. Without this
    // stop, a Summon that failed would let that expectation pass for nothing.
    ASSERT_TRUE(risen.IsLocation(LOCATION_MZONE));
    // With the Sisters destroyed and the Trap monster gone back, this is the face-up monster that
    // both boosts can still target. The refusal below is then due to the Spell and not to a
    // missing target.
    board.Place(opponent, LOCATION_MZONE);
    board.Activate(spell)
        .Meanwhile([&] { Duel::Destroy(stays ? Card() : sisters, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(sisters.IsAttack(2700), stays);
    EXPECT_TRUE(lasting.IsDisabled());
    EXPECT_TRUE(risen.IsLocation(LOCATION_SZONE));
    // Both Set Traps are the same card, so the side that controls them is what decides.
    EXPECT_FALSE(board.CanActivate(theirs));
    EXPECT_TRUE(board.CanActivate(mine));
  }
}

TEST(StatisticChanges, TheTiersFollowTheCountAtResolution) {
  for (int count : {1, 2, 3}) {
    SCOPED_TRACE(count);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 111280);
    Card caster =
        board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .race = RACE_SPELLCASTER});
    Card set = board.Place(me, LOCATION_SZONE, kBoost);
    Card answer = board.Place(opponent, LOCATION_SZONE, 18190572);
    // The Spellcaster alone is not enough; a named magician has to lie in a Graveyard.
    EXPECT_FALSE(board.CanActivate(spell));
    for (int i = 0; i < count; ++i) board.Place(me, LOCATION_GRAVE, CARD_DARK_MAGICIAN);
    // It counts at activation and is gone at resolution. With one magician of mine the count falls
    // from 2 to 1, and only the first tier may apply.
    Card leaving = board.Place(opponent, LOCATION_GRAVE, CARD_DARK_MAGICIAN_GIRL);
    board.Activate(spell)
        .Meanwhile([&] { Duel::Remove(leaving, POS_FACEUP, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(caster.GetAttack(), 2000);
    // The tiers add up: one magician gives 1000 ATK, two also keep my Set card from destruction by
    // the opponent, and three make the caster immune to the opponent's effects.
    EXPECT_EQ(Resists(board, caster, opponent, TYPE_SPELL), count == 3);
    EXPECT_FALSE(Resists(board, caster, me, TYPE_SPELL));
    board.Destroy(opponent, set).Resolve();
    EXPECT_EQ(set.IsOnField(), count >= 2);
    board.Activate(board.Place(me, LOCATION_HAND, 10282757))
        .Respond(answer)
        .Inspect([&] { EXPECT_EQ(Duel::GetCurrentChain(), count == 1 ? 2 : 1); })
        .Resolve();
  }
}

TEST(StatisticChanges, TheXyzMonsterReturnsOnlyAfterARiseAndWhenFreeToLeave) {
  enum Obstacle { kNone, kImmune, kValley };
  for (Obstacle obstacle : {kNone, kImmune, kValley}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 11228035);
    Card xyz = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_XYZ, .level = 4});
    EXPECT_FALSE(board.CanActivate(trap));
    Card monster = board.Place(me, LOCATION_MZONE);
    if (obstacle == kImmune) board.Affect(monster, EFFECT_IMMUNE_EFFECT, true);
    if (obstacle == kValley) board.Affect(xyz, EFFECT_NECRO_VALLEY);
    // The question whether to return the Xyz monster is answered only in the round without an
    // obstacle. An immune monster gains nothing, so no return follows; in the other case the 800
    // are gained but the Xyz monster cannot leave the Graveyard.
    Play play = board.Activate(trap);
    (obstacle == kNone ? play.Yes() : play).Resolve();
    EXPECT_EQ(monster.GetAttack(), obstacle == kImmune ? 1000 : 1800);
    EXPECT_EQ(xyz.IsLocation(LOCATION_EXTRA), obstacle == kNone);
  }
}

// The monster takes the Level with no further test of its place or face: turned face-down, it
// keeps the Level and the Tuner type once it is flipped face-up again, and one that left and came
// back takes them too; one left in the hand is out of reach.
TEST(StatisticChanges, ATunerPassesOnItsLevelOnlyIfBothTargetsStayFaceUpOrNot) {
  // The order counts: each value is also the index of the card to be moved in the array below.
  enum Moving { kNeither, kTuner, kMonster, kMonsterFaceDown, kMonsterBack };
  for (Moving moving : {kNeither, kTuner, kMonster, kMonsterFaceDown, kMonsterBack}) {
    SCOPED_TRACE(moving);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 12743620);
    Card copy = board.Place(me, LOCATION_HAND, 12743620);
    // The second Tuner stays in the Graveyard, so the refusal of the copy at the end is not for
    // want of a Tuner.
    Group tuners = board.Fill(opponent, LOCATION_GRAVE, 2, {.type = TYPE_TUNER, .level = 2});
    Card monster = board.Place(opponent, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(spell));
    board.Place(me, LOCATION_MZONE);
    const Card taken[] = {Card(), tuners[0], monster, Card(), monster};
    board.Activate(spell)
        .Choose(tuners[0])
        .Choose(monster)
        .Meanwhile([&] {
          if (moving == kMonsterFaceDown) {
            Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE);
          } else {
            // For kNeither the entry is an empty Card, and nothing is moved.
            Duel::SendtoHand(taken[moving], REASON_EFFECT);
          }
          if (moving == kMonsterBack) Duel::SpecialSummon(monster, opponent);
        })
        .Resolve();
    if (moving == kMonsterFaceDown) Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
    bool passed = moving == kNeither || moving == kMonsterFaceDown || moving == kMonsterBack;
    // Losing the monster does not save the Tuner, which is banished all the same. Only a Tuner
    // that has itself left the Graveyard escapes.
    EXPECT_EQ(tuners[0].IsLocation(LOCATION_REMOVED), moving != kTuner);
    EXPECT_EQ(monster.GetLevel(), passed ? 2 : 4);
    EXPECT_EQ(monster.IsType(TYPE_TUNER), passed);
    EXPECT_FALSE(board.CanActivate(copy));
  }
}

TEST(StatisticChanges, LoweredLevelsFollowMonstersFromTheHandToTheField) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 164710);
  Card mine = board.Place(me, LOCATION_HAND, {.level = 5});
  Card theirs = board.Place(opponent, LOCATION_HAND, {.level = 5});
  Card drawn = board.Place(opponent, LOCATION_DECK, {.level = 5});
  board.Activate(trap).Resolve();
  // Level 5 has become 4, so the monster is Summoned with no Tribute at hand.
  board.Summon(mine).Resolve();
  // The drawn card was in the Deck when the Trap resolved, yet its Level falls too once it reaches
  // the hand.
  board.Do(opponent, [](const Call&) { Duel::Draw(opponent, 1, REASON_EFFECT); }).Resolve();
  for (Card monster : {mine, theirs, drawn}) EXPECT_EQ(monster.GetLevel(), 4);
  // The same Trap works a second time from the Graveyard and is banished for it. It takes the
  // opponent's hand monster from 4 to 3 and leaves mine on the field at 4.
  board.Activate(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(mine.IsLevel(4) && theirs.IsLevel(3));
  board.EndTurn().Resolve();
  for (Card monster : {mine, theirs, drawn}) EXPECT_EQ(monster.GetLevel(), 5);
}

TEST(StatisticChanges, DoubledDefenseFallsToNothingWhenTheTurnEnds) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 19254117);
  Card second = board.Place(me, LOCATION_SZONE, 19254117);
  Card wall = board.Place(me, LOCATION_MZONE, {.defense = 1500});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK, .level = 1});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(trap).Offering({wall, theirs}).Choose(wall).Resolve();
  EXPECT_EQ(wall.GetDefense(), 3000);
  // A second copy and the one now in the Graveyard are both refused for the rest of the turn.
  EXPECT_FALSE(board.CanActivate(second));
  EXPECT_FALSE(board.CanActivate(trap));
  board.EndTurn().Resolve();
  EXPECT_EQ(wall.GetDefense(), 0);

  // It is now the opponent's turn, and the Trap is used from the Graveyard, which banishes it.
  Card decoy = board.Place(me, LOCATION_MZONE, Plain{}, kSetMonster);
  board.Activate(trap).Choose(decoy).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.Equal(decoy));
  // The wall can still be seen, but the attacker stays tied to the chosen monster: when the decoy
  // is gone, no attack is left.
  board.Destroy(opponent, decoy).Resolve();
  EXPECT_FALSE(board.CanAttack(attacker));
}

TEST(StatisticChanges, DefenseIsAddedToTheAttackOfTheTurnsOnlyAttacker) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 20501450);
  Group monsters = board.Fill(me, LOCATION_MZONE, 2, {.defense = 700});
  board.Affect(monsters[1], EFFECT_EXTRA_ATTACK, 1);
  // Two attacks by one monster still make a single attacker, so the Trap remains usable and may
  // target only that monster.
  for (int i = 0; i < 2; ++i) board.Attack(monsters[1]).Resolve();
  board.Activate(trap)
      .Inspect([&] {
        EXPECT_TRUE(Duel::CheckChainTarget(1, monsters[1]));
        EXPECT_FALSE(Duel::CheckChainTarget(1, monsters[0]));
      })
      .Meanwhile([&] { monsters[1].UpdateDefense(100, RESETS_STANDARD_PHASE_END); })
      .Resolve();
  EXPECT_EQ(monsters[1].GetAttack(), 1800);
  EXPECT_FALSE(board.CanAttack(monsters[0]));
}

TEST(StatisticChanges, TwoAttackersBarTheDefenseBoostForTheTurnButNotItsCopy) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 20501450);
  Group monsters = board.Fill(me, LOCATION_MZONE, 3);
  for (int i = 0; i < 2; ++i) board.Attack(monsters[i]).Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
  auto copy = [&](const Call& call) {
    std::optional<Call> found = trap.CheckActivateEffect({.ignore_cost = true});
    // Inside a lambda a failed ASSERT leaves only the lambda, which is enough here to keep the
    // empty optional from being read.
    ASSERT_TRUE(found);
    // Only the target step of the found effect is run. It accepts monsters[0] although the
    // activation is barred, and it puts no attack limit on the others.
    found->e.GetTarget()(call);
  };
  board.Do(me, copy).Choose(monsters[0]).Resolve();
  EXPECT_TRUE(board.CanAttack(monsters[2]));
  // Two turn ends bring my turn round again, by which time the two attackers no longer count.
  for (int i = 0; i < 2; ++i) board.EndTurn().Resolve();
  board.Activate(trap).Choose(monsters[2]).Resolve();
  EXPECT_EQ(monsters[2].GetAttack(), 2000);
}

TEST(StatisticChanges, EveryMonsterCountsButOnlyFaceupOnesGain) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 2099841);
  Group hidden = board.Fill(opponent, LOCATION_MZONE, 2, {}, kSetMonster);
  EXPECT_FALSE(board.CanActivate(spell));
  Group faceup = board.Fill(me, LOCATION_MZONE, 2) + board.Place(opponent, LOCATION_MZONE);
  // Two hidden and three face-up monsters make five, worth 100 each. The hidden ones are counted
  // but stay at 1000.
  board.Activate(spell).Resolve();
  for (Card monster : faceup) EXPECT_EQ(monster.GetAttack(), 1500);
  EXPECT_EQ(hidden[0].GetAttack(), 1000);
}

TEST(StatisticChanges, BoostsOfYourMonsterLastAsLongAsTheySay) {
  struct Case {
    Passcode code;
    // The boost is read before each turn end: 1 means this turn only, 2 means through the
    // opponent's turn as well.
    int attack, defense, turns;
  };
  for (Case test :
       {Case{25005816, 1700, 1000, 1}, {22346472, 2000, 2000, 2}, {27753563, 2000, 1000, 2}}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, test.code);
    Card monster = board.Place(me, LOCATION_MZONE);
    board.Place(opponent, LOCATION_MZONE);
    board.Activate(card).Resolve();
    for (int turn = 0; turn < test.turns; ++turn) {
      EXPECT_EQ(monster.GetAttack(), test.attack) << test.code;
      EXPECT_EQ(monster.GetDefense(), test.defense) << test.code;
      board.EndTurn().Resolve();
    }
    EXPECT_EQ(monster.GetAttack() + monster.GetDefense(), 2000) << test.code;
  }
}

TEST(StatisticChanges, OnlyMachinesThatWereDoubledAndStayedAreDestroyed) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 23171610);
  Group machines = board.Fill(me, LOCATION_MZONE, 3, {.race = RACE_MACHINE});
  Card doubled = machines[0], immune = machines[1], returning = machines[2];
  Card warrior = board.Place(me, LOCATION_MZONE);
  Effect immunity = board.Affect(immune, EFFECT_IMMUNE_EFFECT, true);
  board.Activate(spell).Resolve();
  EXPECT_EQ(doubled.GetAttack(), 2000);
  // The immunity goes before the turn ends. The machine then survives because it was never
  // doubled, not because it cannot be affected.
  immunity.Reset();
  for (Card other : {immune, warrior}) EXPECT_EQ(other.GetAttack(), 1000);
  // Leaving the field and coming back makes this machine a new card, which the destruction at the
  // end of the turn must pass over.
  board.Destroy(me, returning).Resolve();
  board.SummonByEffect(returning).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(machines.Filter(&Card::IsOnField).Equal(machines - doubled));
}

TEST(StatisticChanges, LifePointsBuyDoubleAttackForAMonsterThatHasNotAttackedDirectly) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 26773909);
  Card copy = board.Place(me, LOCATION_HAND, 26773909);
  Group monsters = board.Fill(me, LOCATION_MZONE, 2);
  // Its 8000 ATK would cost all 8000 life points, so it is no candidate. With monsters[0] having
  // attacked directly, only monsters[1] is left.
  board.Place(me, LOCATION_MZONE, {.attack = 8000});
  EXPECT_FALSE(board.CanActivate(spell));
  board.Attack(monsters[0]).Resolve();
  // The price is the ATK at resolution: 1000 + 500 = 1500 is paid, and the same 1500 is doubled to
  // 3000.
  board.Activate(spell)
      .Meanwhile([&] { monsters[1].UpdateAttack(500, RESETS_STANDARD_PHASE_END); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6500);
  EXPECT_EQ(monsters[1].GetAttack(), 3000);
  EXPECT_FALSE(board.CanActivate(copy));
  // The opponent has no monsters, so any attack would be direct, and that is what the target may
  // no longer do.
  EXPECT_FALSE(board.CanAttack(monsters[1]));
}

// A related target is acted on in any position: turned face-down before the Spell resolves, it
// costs its ATK and has it doubled once flipped.
TEST(StatisticChanges, LifePointsBuyDoubleAttackForAMonsterTurnedFaceDown) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 26773909);
  Group monsters = board.Fill(me, LOCATION_MZONE, 2);
  board.Attack(monsters[0]).Resolve();
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(monsters[1], POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  board.ChangePosition(me, monsters[1], POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(monsters[1].GetAttack(), 2000);
  EXPECT_TRUE(monsters[1].IsHasEffect(EFFECT_CANNOT_DIRECT_ATTACK));
}

// Taken by the opponent, the target is still the one the link holds: it costs its ATK and doubles.
// Banished and returned, it is a new card: nothing is paid and nothing doubles.
TEST(StatisticChanges, LifePointsBuyDoubleAttackOnlyForTheTargetTheLinkStillHolds) {
  struct Case {
    WhileItWaits befalls;
    // Expected after the resolution: my life points, the target's ATK, and whether it is barred
    // from attacking directly.
    int life, attack;
    bool locked;
  };
  for (Case row : {Case{kTaken, 7000, 2000, true}, {kBanishedAndReturned, 8000, 1000, false}}) {
    SCOPED_TRACE(row.befalls.what);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 26773909);
    Group monsters = board.Fill(me, LOCATION_MZONE, 2);
    board.Attack(monsters[0]).Resolve();
    board.Activate(spell).Meanwhile([&] { row.befalls.befalls(monsters[1]); }).Resolve();
    EXPECT_EQ(Duel::GetLP(me), row.life);
    EXPECT_EQ(monsters[1].GetAttack(), row.attack);
    EXPECT_EQ(bool(monsters[1].IsHasEffect(EFFECT_CANNOT_DIRECT_ATTACK)), row.locked);
  }
}

TEST(StatisticChanges, APaymentThatOutgrewTheLifePointsLeavesNoneAndLoses) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 26773909);
  Card attacker = board.Place(me, LOCATION_MZONE);
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Attack(attacker).Resolve();
  // 1500 covers the 1000 ATK seen at activation. The later gain raises the price to 2000, which
  // takes all that is left.
  Duel::SetLP(me, 1500);
  board.Activate(spell)
      .Meanwhile([&] { monster.UpdateAttack(1000, RESETS_STANDARD_PHASE_END); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 0);
  EXPECT_EQ(board.Winner(), opponent);
}

TEST(StatisticChanges, TheBoostedVictorDrawsForADragonAtTheBottomOfTheDeck) {
  struct Case {
    Race race;
    // The place is the option chosen for the shown card: 0 puts it on top of the Deck, 1 at the
    // bottom. One card is drawn for each full 1000 ATK of a Dragon or Wyrm, so 2500 gives 2 and
    // 900 gives 0.
    int attack, place, drawn;
  };
  for (Case test : {Case{RACE_DRAGON, 2500, 0, 2},
                    {RACE_WYRM, 1000, 1, 1},
                    {RACE_DRAGON, 900, 0, 0},
                    {RACE_FISH, 2500, 1, 0}}) {
    // The Deck starts empty so that the first card placed lies at the bottom, with nine more above
    // it.
    Board board({.deck = 0});
    Card spell = board.Place(me, LOCATION_HAND, 27753563);
    Card bottom = board.Place(me, LOCATION_DECK, {.race = test.race, .attack = test.attack});
    board.Fill(me, LOCATION_DECK, 9);
    Group mine = board.Fill(me, LOCATION_MZONE, 2, {.attack = 1500});
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
    board.Activate(spell).Choose(mine[0]).Resolve();
    // The other monster wins its battle too, but it was not boosted, so the card must stay silent.
    board.Attack(mine[1], theirs[1]).NeverOffering(spell).Resolve();
    board.Attack(mine[0], theirs[0]).Trigger(spell).Option(test.place).Resolve();
    EXPECT_TRUE(board.WasShown(bottom));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), test.drawn);
    // The activation costs 1000, and each card drawn gives 1000 back: two draws end at 9000.
    EXPECT_EQ(Duel::GetLP(me), 7000 + 1000 * test.drawn);
    if (test.place == 0 && test.drawn > 0) {
      EXPECT_TRUE(bottom.IsLocation(LOCATION_HAND));
    } else {
      // Where nothing is drawn the Deck still holds ten cards, so the top one has index 9. At the
      // bottom the index is 0 however many are drawn.
      EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_DECK, test.place == 0 ? 9 : 0), bottom);
    }
  }
}

// Back in the hand and summoned again, the monster is a new card: only a copy activated on it since
// answers its battles.
TEST(StatisticChanges, TheDrawingTrapAnswersOnlyTheMonsterThatItBoosted) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, 27753563);
  Card second = board.Place(me, LOCATION_HAND, 27753563);
  board.Fill(me, LOCATION_DECK, 3);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(first).Choose(mine).Resolve();
  board
      .Do(me,
          [mine](const Call&) {
            Duel::SendtoHand(mine, REASON_EFFECT);
            Duel::SpecialSummon(mine, me);
          })
      .Resolve();
  board.Activate(second).Choose(mine).Resolve();
  board.Attack(mine, theirs).NeverOffering(first).Trigger(second).Option(1).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  // Each of the two activations cost 1000, and with no draw nothing comes back.
  EXPECT_EQ(Duel::GetLP(me), 6000);
}

TEST(StatisticChanges, ASynchroSummonedMonsterGainsForEachMaterial) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 30123142);
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 6});
  Synchro::AddProcedure(synchro);
  Group materials = board.Fill(me, LOCATION_MZONE, 2, {.level = 2}) +
                    board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER, .level = 2});
  // A Synchro monster that was not Synchro Summoned does not make the Trap usable.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO}, {.summoned = SUMMON_TYPE_SPECIAL});
  EXPECT_FALSE(board.CanActivate(trap));
  board.SpecialSummon(synchro).Choose(materials).Resolve();
  // The change of control shows that the gain follows the monster and its materials, whoever holds
  // it: 1000 + 3 x 500 = 2500.
  board.Do(me, [=](const Call&) { Duel::GetControl(synchro, opponent); }).Resolve();
  board.Activate(trap).Respond(TargetingAnswer(board)).Resolve();
  EXPECT_EQ(synchro.GetAttack(), 2500);
}

}  // namespace
