/*
 * Checks three Spells that change a monster's ATK: two of them also negate its effects, and the
 * third shields it from other Spells and Traps. The tests script an activation with its choices
 * and answers, sometimes changing the field before it resolves, and then read ATK, location or
 * Life Points. Life Points also serve as a signal, since an answering helper card adds 100 to the
 * 8000 its player starts with.
 */
#include "board.h"

namespace {

constexpr Passcode kHalve = 24299458, kRaise = 25789292, kShield = 27243130;
// The expected values start from this 1850: halved it is 925, raised by 400 it is 2250, and
// lowered by 800 it is 1050.
const Plain kEffectMonster = {.type = TYPE_MONSTER | TYPE_EFFECT, .attack = 1850};
constexpr Lying kFaceup = {.position = POS_FACEUP};

TEST(Forbidden, TheHalvingNegatesAsManyMonstersAsCardsItSends) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kHalve);
  Card first = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  // The odd ATK shows the rounding: half of 1555 is 777.5, and 778 is expected.
  Card second =
      board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT, .attack = 1555});
  board.Place(opponent, LOCATION_MZONE, {.attack = 3000});  // not an Effect monster
  Group sent = board.Fill(me, LOCATION_HAND, 2);
  // A third card stays in the hand, so sending two is a decision, and that number fixes how many
  // monsters are chosen next.
  board.Place(me, LOCATION_HAND);
  board.Activate(spell).Choose(sent).Choose({first, second}).Resolve();
  EXPECT_TRUE(sent[0].IsLocation(LOCATION_GRAVE) && sent[1].IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(first.GetAttack(), 925);
  EXPECT_EQ(second.GetAttack(), 778);
  EXPECT_TRUE(first.IsDisabled() && second.IsDisabled());
  board.EndTurn().Resolve();
  EXPECT_EQ(first.GetAttack(), 1850);
  EXPECT_FALSE(first.IsDisabled());
}

TEST(Forbidden, TheHalvingIsOncePerTurnAndNeedsAnEffectMonsterAndACard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kHalve);
  Card copy = board.Place(me, LOCATION_HAND, kHalve);
  EXPECT_FALSE(board.CanActivate(spell));  // no Effect monster yet
  Card monster = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  Card fodder = board.Place(me, LOCATION_HAND);
  // This card could pay for the copy, so the refusal at the end does not come from an empty hand.
  board.Place(me, LOCATION_HAND);
  board.Activate(spell).Choose({fodder}).Resolve();
  EXPECT_EQ(monster.GetAttack(), 925);
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Forbidden, TheHalvingDoesNothingWhenTooFewMonstersRemain) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kHalve);
  Group monsters = board.Fill(opponent, LOCATION_MZONE, 2, kEffectMonster);
  Group sent = board.Fill(me, LOCATION_HAND, 2);
  // Two cards were sent, so two monsters are needed, and one is destroyed before the effect
  // resolves. The remaining one is left at 1850, and the sent cards stay in the Graveyard.
  board.Activate(spell)
      .Choose(sent)
      .Meanwhile([&] { Duel::Destroy(monsters[0], REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(monsters[1].GetAttack(), 1850);
  EXPECT_TRUE(sent[0].IsLocation(LOCATION_GRAVE));
}

// Spells may still answer when only a monster was sent, and so may my own effects.
TEST(Forbidden, TheHalvingLetsOtherKindsAndItsPlayerAnswer) {
  for (auto [player, type] : {std::pair(opponent, TYPE_SPELL), {me, TYPE_MONSTER}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kHalve);
    Card target = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
    Card sent = board.Place(me, LOCATION_HAND);
    Card answer = board.PlaceQuick(player, type, action::Recover(100));
    // The hand card is sent at activation but the monster is chosen only on resolution, so the
    // answer falls between the two choices.
    board.Activate(spell).Choose({sent}).Respond(answer).By(me).Choose({target}).Resolve();
    EXPECT_EQ(Duel::GetLP(player), 8100);
  }
}

TEST(Forbidden, TheRaiseStrengthensAndNegatesAMonsterOnEitherSide) {
  for (Player side : {opponent, me}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kRaise);
    Card monster = board.Place(side, LOCATION_MZONE, kEffectMonster);
    // The face-down monster must not count as a target, which leaves one candidate and no choice
    // to script.
    board.Place(side, LOCATION_MZONE, kEffectMonster, {.position = POS_FACEDOWN_DEFENSE});
    Card watcher = board.PlaceTargetWatcher(opponent);
    board.Activate(spell).Respond(watcher).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it targets
    EXPECT_EQ(monster.GetAttack(), 2250);
    EXPECT_TRUE(monster.IsDisabled());
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.GetAttack(), 1850);
  }
}

TEST(Forbidden, TheRaiseAndTheShieldGiveNothingToATargetTurnedFaceDown) {
  for (Passcode code : {kRaise, kShield}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, code);
    Card monster = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
    board.Activate(spell)
        .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    // Face-up again, the monster would show any change that had been applied while it was
    // face-down.
    Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
    EXPECT_EQ(monster.GetAttack(), 1850);
  }
}

TEST(Forbidden, TheyServeInTheDamageStepUntilDamageIsCalculated) {
  for (Passcode code : {kRaise, kShield, kHalve}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, code);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1000});
    Card defender = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
    board.Place(me, LOCATION_HAND);
    // The condition holds the Spell back until the Damage Step has begun but damage is not yet
    // calculated. The choice that follows differs: the halving asks for a card to send, the other
    // two for a monster.
    board.Attack(attacker, defender)
        .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, spell)
        .Choose(code == kHalve ? Group(board.Place(me, LOCATION_HAND)) : Group(attacker))
        .Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Forbidden, TheShieldWeakensAndGuardsAgainstOtherSpellsAndTraps) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kShield);
  Card monster = board.Place(me, LOCATION_MZONE, kEffectMonster);
  board.Activate(spell).Resolve();
  EXPECT_EQ(monster.GetAttack(), 1050);
  std::vector<Effect> immunity = monster.GetCardEffect(EFFECT_IMMUNE_EFFECT);
  // The fatal check comes first because the lines below read element 0.
  ASSERT_EQ(immunity.size(), 1u);
  EXPECT_EQ(immunity[0].GetDescription(), aux::SystemString(3104));
  EXPECT_TRUE(immunity[0].IsHasProperty(EFFECT_FLAG_CLIENT_HINT));
  board.Destroy(me, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));  // my own Spell's effect too
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(monster, REASON_EFFECT); }, TYPE_TRAP)
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  // The same destruction as before now comes from a monster's effect, which the immunity does not
  // cover.
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(monster, REASON_EFFECT); }, TYPE_MONSTER)
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

}  // namespace
