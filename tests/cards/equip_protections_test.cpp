/*
 * Checks Equip Spells that protect or revive their monster, replace it in a destruction, or do
 * something more when they fall. Most tests play the Spell through PlayOn, which also confirms
 * that it was equipped, and then attack or destroy cards and see what is left on the field. Where
 * a protection has a limit, the test goes one step past it, by one more battle, a second copy or
 * the next turn. Destroy takes the player whose effect destroys, which matters to protections that
 * ask whose effect it is.
 */
#include "board.h"

namespace {

constexpr Plain kGemini = {.type = TYPE_EFFECT | TYPE_GEMINI};
constexpr Plain kBigDragon = {.type = TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 8};
// Continuous, so it can lie face-up in its zone and be a lasting target for destruction and
// rescue.
constexpr Plain kLastingTrap = {.type = TYPE_TRAP | TYPE_CONTINUOUS};

// Plays the Spell from my hand and returns it equipped. The check is an EXPECT because
// googletest's ASSERT macros cannot be used in a function that returns a value.
Card PlayOn(Board& board, Passcode code, Card monster) {
  Card spell = board.Place(me, LOCATION_HAND, code);
  board.Activate(spell).Choose(monster).Resolve();
  EXPECT_EQ(spell.GetEquipTarget(), monster);
  return spell;
}

// Passes the turn, and has stronger monsters attack until one of them wins.
int BattlesSurvived(Board& board, Card monster) {
  // Placed before the turn is passed, so that they are there to attack in the opponent's turn. The
  // result can be at most 4, and the equipped monster's ATK must stay below 1500 for the count to
  // mean anything.
  Group foes = board.Fill(opponent, LOCATION_MZONE, 4, {.attack = 1500});
  board.EndTurn().Resolve();
  int survived = 0;
  for (Card foe : foes) {
    board.Attack(foe, monster).Resolve();
    // The battle that removes the monster is not counted: if it falls in the third battle, the
    // result is 2.
    if (!monster.IsOnField()) break;
    ++survived;
  }
  return survived;
}

// A row gives the Spell, a monster that it fits, that monster's position and the number of battles
// it outlives. The 23122036 rows show that its protection holds in Attack Position only.
TEST(EquipProtections, EachSavesItsMonsterFromSoManyBattlesATurn) {
  struct Case {
    Passcode code;
    Plain monster;
    Position position;
    int battles;
  };
  const Case cases[] = {
      {18446701, {.race = RACE_SPELLCASTER}, POS_FACEUP_ATTACK, 2},
      {23122036, {}, POS_FACEUP_ATTACK, 1},
      {23122036, {}, POS_FACEUP_DEFENSE, 0},
      {1200843, {.type = TYPE_EFFECT | TYPE_SPIRIT}, POS_FACEUP_ATTACK, 1},
      {25231813, kBigDragon, POS_FACEUP_ATTACK, 2},
      {30552375, {.race = RACE_CYBERSE}, POS_FACEUP_ATTACK, 1},
  };
  for (const Case& each : cases) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, each.monster, {.position = each.position});
    PlayOn(board, each.code, monster);
    EXPECT_EQ(BattlesSurvived(board, monster), each.battles) << each.code;
    // Only 23122036 also keeps its player's life points whole: its monster in Attack Position
    // falls in the second battle and still no damage is taken. With the others, weaker monsters in
    // Attack Position cost life points even when they survive.
    EXPECT_EQ(Duel::GetLP(me) == 8000, each.code == 23122036) << each.code;
  }
}

TEST(EquipProtections, OnlyTheSpellcastersCountCoversEffects) {
  for (Passcode code : {18446701, 23122036, 1200843, 30552375}) {
    Board board;
    Race race = code == 30552375 ? RACE_CYBERSE : RACE_SPELLCASTER;
    // One monster that fits the first three Spells at once, being a Spirit and a Spellcaster. The
    // Cyberse Spell needs its own race.
    Card monster = board.Place(me, LOCATION_MZONE, {.type = TYPE_SPIRIT, .race = race});
    PlayOn(board, code, monster);
    // Destroyed by an effect of its own controller, so a protection that covers only the
    // opponent's effects does not help here.
    board.Destroy(me, monster).Resolve();
    EXPECT_EQ(monster.IsOnField(), code == 18446701) << code;
  }
}

TEST(EquipProtections, AChangeOfControlBeforeAndAfterTheEquip) {
  for (Passcode code : {18446701, 23122036}) {
    for (bool before : {true, false}) {
      Board board;
      Card monster = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
      Card spell = board.Place(me, LOCATION_HAND, code);
      // Hands the monster to the opponent, either while the Spell's activation waits or once it is
      // equipped.
      auto take = [&] { Duel::GetControl(monster, opponent); };
      if (before) {
        board.Activate(spell).Meanwhile(take).Resolve();
        // The Spell leaves the field all the same, but as a card that could not be equipped and
        // not as one that was destroyed.
        EXPECT_FALSE(spell.IsReason(REASON_DESTROY));
      } else {
        board.Activate(spell).Resolve();
        board.Do(opponent, [&](const Call&) { take(); }).Resolve();
      }
      // Once equipped, 23122036 follows its monster to the other side, while 18446701 lets go of
      // it.
      EXPECT_EQ(spell.IsOnField(), !before && code == 23122036) << code;
    }
  }
}

TEST(EquipProtections, TheGeminiBoostComesInTheDamageStepAndAwakensAMonsterWhenDestroyed) {
  for (bool with_monster : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, kGemini);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    Card theirs = board.Place(opponent, LOCATION_MZONE, kGemini);
    Card set = board.Place(me, LOCATION_SZONE, 18096222);
    Card spell = board.Place(me, LOCATION_SZONE, 18096222);
    // This copy is destroyed without having been equipped. The check for Gemini status further
    // down shows that such a copy awakens nothing.
    board.Destroy(opponent, set).Resolve();
    board.Attack(monster, foe).RespondWhen(Duel::IsDamageStep, spell).Resolve();
    // The boost of 700 lifts the attacker from 1000 to 1700 against 1500, for 200 damage.
    EXPECT_EQ(Duel::GetLP(opponent), 7800);
    EXPECT_FALSE(theirs.IsGeminiStatus());
    // Destroying the monster takes the Spell down with it, so the awakening follows either way. It
    // may go to the opponent's Gemini monster too.
    board.Destroy(me, with_monster ? monster : spell).Choose(theirs).Resolve();
    EXPECT_TRUE(theirs.IsGeminiStatus());
  }
}

TEST(EquipProtections, TheRevivedMonsterFallsWithTheSpellUnlessThatWasNegated) {
  for (bool negated : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 2});
    board.Place(me, LOCATION_GRAVE, {.level = 3});
    Card spell = PlayOn(board, 10204849, monster);
    EXPECT_TRUE(monster.IsAttack(1700) && monster.IsDisabled());
    // The moving-on tests below revive a Level 1 monster, so a target is there. The second copy is
    // refused because the first has been played.
    board.Place(me, LOCATION_GRAVE, {.level = 1});
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 10204849)));
    // The reset drops the negation as the Spell leaves. It has to be in force up to that moment,
    // since that is when the Spell would take the monster along.
    if (negated) board.Affect(spell, EFFECT_DISABLE).SetReset(RESET_EVENT | RESETS_STANDARD);
    board.Destroy(opponent, spell).Resolve();
    EXPECT_EQ(monster.IsOnField(), negated);
  }
}

TEST(EquipProtections, TheRevivingSpellMovesOnToASynchroMonsterThatItDoesNotDoom) {
  for (bool banished : {false, true}) {  // before it moves on
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, kBigDragon);
    // A second Synchro Monster, so that there is a real choice of where the Spell goes.
    board.Place(me, LOCATION_MZONE, kBigDragon);
    Card monster = board.Place(me, LOCATION_GRAVE, {.level = 1});
    Card spell = PlayOn(board, 10204849, monster);
    // Losing its monster sends the Spell to the Graveyard, where its trigger starts. If it is
    // banished while that waits, it finds no way back and asks for no monster, which is why only
    // the other case goes on to a choice.
    Play play = board.Destroy(opponent, monster).Trigger(spell).Meanwhile([&] {
      if (banished) Duel::Remove(spell, POS_FACEUP, REASON_EFFECT);
    });
    (banished ? play : play.By(me).Choose(synchro)).Resolve();
    EXPECT_EQ(synchro.GetAttack(), banished ? 1000 : 1700);
    if (banished) continue;
    // Destroyed a second time in the same turn, the Spell does not move on again, and the Synchro
    // Monster it had only moved to does not fall with it.
    board.Destroy(opponent, spell).NeverOffering(spell).Resolve();
    EXPECT_TRUE(synchro.IsOnField());
  }
}

// The monster is doomed by the life of the Spell that revived it: neither that Spell's next life
// nor another copy, equipped to it from the Graveyard, destroys it as it leaves.
TEST(EquipProtections, ASpellMovedOnToARevivedSynchroDoesNotDoomIt) {
  for (bool same_spell : {true, false}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SYNCHRO, .level = 2});
    Card reviver = PlayOn(board, 10204849, synchro);
    Card mover = reviver;
    if (same_spell) {
      // Without the negation, destroying the reviver would take the monster along before the Spell
      // could come back to it.
      board.Affect(reviver, EFFECT_DISABLE).SetReset(RESET_EVENT | RESETS_STANDARD);
    } else {
      mover = board.Place(me, LOCATION_SZONE, 10204849);
    }
    board.Destroy(opponent, mover).Trigger(mover).Resolve();
    // The last destruction proves nothing unless the Spell really is on the revived monster, so
    // the test stops here if it is not.
    ASSERT_EQ(mover.GetEquipTarget(), synchro);
    board.Destroy(opponent, mover).Resolve();
    EXPECT_TRUE(synchro.IsOnField());
  }
}

TEST(EquipProtections, TheRevivingSpellDestroyedAmidAnEffectStillMovesOn) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kBigDragon);
  Card spell = PlayOn(board, 10204849, board.Place(me, LOCATION_GRAVE, {.level = 1}));
  // The destroying effect still has something to do with the card in the hand after the Spell
  // falls. The Spell's trigger does not miss its chance by that.
  board.DestroyAmidEffect(opponent, spell, board.Place(me, LOCATION_HAND)).Trigger(spell).Resolve();
  EXPECT_EQ(spell.GetEquipTarget(), synchro);
}

TEST(EquipProtections, TheSpiritMayStay) {
  Board board;
  Card spirit = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_SPIRIT});
  Spirit::AddProcedure(spirit, EVENT_SUMMON_SUCCESS);
  // Summoned and not just placed, since it is the success of the Summon that sets up the Spirit's
  // return in the End Phase. The equipped Spell makes that return a choice, which Decline then
  // turns down.
  board.Summon(spirit).Resolve();
  PlayOn(board, 1200843, spirit);
  board.EndTurn().Decline(spirit).Resolve();
  EXPECT_TRUE(spirit.IsOnField());
}

TEST(EquipProtections, TheSpellStandsForOneMaterialOfItsOwnMonster) {
  Board board;
  Group monsters = board.Fill(me, LOCATION_MZONE, 2, {.type = TYPE_XYZ | TYPE_EFFECT});
  for (Card xyz : monsters) {
    // The cost takes two materials, one more than the Spell can stand for.
    Ignition(xyz, LOCATION_MZONE)
        .SetCost(Cost::DetachFromSelf(2))
        .Does(action::Recover(100))
        .Register();
  }
  Card spell = PlayOn(board, 13032689, monsters[0]);
  EXPECT_EQ(monsters[0].GetAttack(), 1800);
  // With no material attached, the Spell's one is not enough for a cost of two.
  EXPECT_FALSE(board.CanActivate(monsters[0]));
  for (Card xyz : monsters) board.Attach(xyz);
  // Each monster now has one material. The one without the Spell still falls short, so the Spell
  // serves its own monster only.
  EXPECT_FALSE(board.CanActivate(monsters[1]));
  // One attached material and the Spell make up the two: the first is detached and the Spell goes
  // to the Graveyard as cost.
  board.Activate(monsters[0]).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && spell.IsReason(REASON_COST));
  EXPECT_EQ(monsters[0].GetOverlayCount(), 0);
}

TEST(EquipProtections, TheDragonsSpellMayFallInItsPlaceUnlessDoomedToo) {
  enum Answer { kYes, kNo, kNotAsked };
  // When the dragon and the Spell are destroyed together, the Spell cannot stand in. The question
  // is not put, and both fall.
  for (Answer answer : {kYes, kNo, kNotAsked}) {
    Board board;
    Card dragon = board.Place(me, LOCATION_MZONE, kBigDragon);
    Card spell = PlayOn(board, 25231813, dragon);
    Play play = board.Destroy(opponent, answer == kNotAsked ? Group(dragon) + spell : dragon);
    (answer == kYes ? play.By(me).Yes() : answer == kNo ? play.By(me).No() : play).Resolve();
    EXPECT_EQ(dragon.IsOnField(), answer == kYes);
    EXPECT_EQ(spell.IsReason(REASON_REPLACE), answer == kYes);
  }
}

TEST(EquipProtections, AVictoryOrDamageTradesTheSpellForATrap) {
  struct Case {
    Plain foe;
    Position position;
    bool offered;
  };
  // A win over a defender without damage, a direct attack (POS_NONE is zero, so no foe is placed),
  // and an attack into 3000 DEF that the monster's 2200 ATK neither wins nor turns into damage for
  // the opponent.
  const Case cases[] = {{{}, POS_FACEUP_DEFENSE, true},
                        {{}, POS_NONE, true},
                        {{.defense = 3000}, POS_FACEUP_DEFENSE, false}};
  for (const Case& each : cases) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE);
    // Left empty for the direct attack, which Attack takes as having no target.
    Card foe;
    if (each.position)
      foe = board.Place(opponent, LOCATION_MZONE, each.foe, {.position = each.position});
    Group traps = board.Fill(me, LOCATION_GRAVE, 3, {.type = TYPE_TRAP});
    // With the Spell these fill the five zones, so the Trap can only be Set because the Spell
    // leaves to make room for it.
    board.Fill(me, LOCATION_SZONE, 4, kLastingTrap);
    Card spell = PlayOn(board, 24839398, monster);
    EXPECT_EQ(monster.GetAttack(), 2200);
    Play attack = board.Attack(monster, foe);
    (each.offered ? attack.Trigger(spell).Choose(traps[1]) : attack.NeverOffering(spell)).Resolve();
    EXPECT_EQ(traps[1].IsOnField() && traps[1].IsFacedown(), each.offered);
  }
}

TEST(EquipProtections, TheSpellIsBanishedToSaveOnlyYourFaceupTraps) {
  Board board;
  Card spell = PlayOn(board, 24839398, board.Place(me, LOCATION_MZONE));
  Card faceup = board.Place(me, LOCATION_SZONE, kLastingTrap);
  Card set = board.Place(me, LOCATION_SZONE, kLastingTrap, {.position = POS_FACEDOWN});
  Card theirs = board.Place(opponent, LOCATION_SZONE, kLastingTrap);
  // One effect destroys all three together. The Spell is banished in place of the face-up Trap,
  // while the face-down one and the opponent's fall.
  board.Destroy(opponent, Group::FromCards({faceup, set, theirs})).By(me).Yes().Resolve();
  EXPECT_TRUE(faceup.IsOnField() && spell.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(set.IsOnField() || theirs.IsOnField());
}

TEST(EquipProtections, AnotherCopyNeitherSavesNorTradesAgainThatTurn) {
  Board board;
  Group copies;
  for (Card monster : board.Fill(me, LOCATION_MZONE, 3)) {
    copies.AddCard(PlayOn(board, 24839398, monster));
  }
  Group traps = board.Fill(me, LOCATION_SZONE, 2, kLastingTrap);
  board.Destroy(opponent, traps[0]).By(me).Yes().Resolve();
  // No question comes this time although two copies remain: the rescue has been used up for the
  // turn by all of them together.
  board.Destroy(opponent, traps[1]).Resolve();
  EXPECT_TRUE(traps[0].IsOnField());
  EXPECT_FALSE(traps[1].IsOnField());
  Group left = copies.Filter(&Card::IsOnField);
  ASSERT_EQ(left.size(), 2);
  Card buried = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  Group foes = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 0});
  // The rescue earlier in the turn does not use up the trade. The Trap has to be named, because
  // the one just destroyed is in the Graveyard as well.
  board.Attack(left[0].GetEquipTarget(), foes[0]).Trigger(left[0]).Choose(buried).Resolve();
  // That other Trap could still be Set, so only the first copy's trade stands in the way of this
  // one.
  board.Attack(left[1].GetEquipTarget(), foes[1]).NeverOffering(left[1]).Resolve();
  EXPECT_TRUE(buried.IsOnField());
}

TEST(EquipProtections, TheMonsterSparesItsControllersTrapsAndFallsWithTheSpell) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.code = CARD_JINZO, .type = TYPE_EFFECT});
  Ignition(monster, LOCATION_MZONE)
      .Does(action::DestroyAll(Anyones(LOCATION_SZONE, &Card::IsTrap)))
      .Register();
  Card mine = board.Place(me, LOCATION_SZONE, kLastingTrap, {.position = POS_FACEDOWN});
  Card theirs = board.Place(opponent, LOCATION_SZONE, kLastingTrap);
  Card spell = board.Place(me, LOCATION_HAND, 303660);
  // The activation is link 1, and neither attempt to negate it gets through.
  board.Activate(spell)
      .Meanwhile([] { EXPECT_FALSE(Duel::NegateActivation(1) || Duel::NegateEffect(1)); })
      .Resolve();
  // Negating the Spell on the field changes nothing either: its player's Trap is still spared in
  // the next step.
  board.Affect(spell, EFFECT_DISABLE);
  board.Activate(monster).Resolve();
  EXPECT_TRUE(mine.IsOnField());
  EXPECT_FALSE(theirs.IsOnField());
  // Unlike the negation, the Spell's destruction reaches the monster and sends it to the
  // Graveyard.
  board.Destroy(opponent, spell).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

TEST(EquipProtections, TheDestroyedCyberseSpellShieldsAllYourCyberseForTheTurn) {
  Board board;
  Group mine = board.Fill(me, LOCATION_MZONE, 2, {.race = RACE_CYBERSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_CYBERSE});
  Card spell = board.Place(me, LOCATION_HAND, 30552375);
  // The opponent's Cyberse monster is not among the choices.
  board.Activate(spell).Offering({mine[0], mine[1]}).Choose(mine[0]).Resolve();
  // An effect of the opponent does not destroy the equipped monster, whereas the earlier test
  // shows that one of its own player does. ATK of 1000 + 300 means that it is still there and
  // equipped.
  board.Destroy(opponent, mine[0]).Resolve();
  EXPECT_EQ(mine[0].GetAttack(), 1300);
  board.Destroy(opponent, spell).Trigger(spell).Resolve();
  // Equal ATK would normally destroy both monsters. Only the opponent's falls, so the shield
  // covers battle and leaves out Cyberse monsters of the other side.
  board.Attack(mine[1], theirs).Resolve();
  // During the shield even the player's own effect destroys neither monster.
  board.Destroy(me, mine).Resolve();
  EXPECT_EQ(mine.FilterCount(&Card::IsOnField), 2);
  EXPECT_FALSE(theirs.IsOnField());
  // The shield ends with the turn, and the same destruction then takes both.
  board.EndTurn().Resolve();
  board.Destroy(opponent, mine).Resolve();
  EXPECT_EQ(mine.FilterCount(&Card::IsOnField), 0);
}

TEST(EquipProtections, TheShieldOfTheDestroyedCyberseSpellMayBeDeclined) {
  Board board;
  Card cyberse = board.Place(me, LOCATION_MZONE, {.race = RACE_CYBERSE});
  Card spell = board.Place(me, LOCATION_HAND, 30552375);
  board.Activate(spell).Resolve();
  // With the shield declined, the destruction that follows in the same turn goes through.
  board.Destroy(opponent, spell).Decline(spell).Resolve();
  board.Destroy(opponent, cyberse).Resolve();
  EXPECT_FALSE(cyberse.IsOnField());
}

}  // namespace
