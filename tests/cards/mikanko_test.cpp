#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kMiko = 11161666, kRitualSpell = 16310544, kEquip = 16433136, kField = 17255673,
                   kGuard = 18377261;

const Plain kMikanko = {.type = TYPE_EFFECT, .setcodes = {SET_MIKANKO}, .race = RACE_BEAST};
const Plain kEquipSpell = {.type = TYPE_SPELL | TYPE_EQUIP};

// A face-up Equip Spell of mine equipped to the monster.
Card Equipped(Board& board, Card monster) {
  return board.Equip(board.Place(me, LOCATION_SZONE, kEquipSpell, {.position = POS_FACEUP}),
                     monster);
}

TEST(Mikanko, TheMikoReturnsAMikankoCardOncePerTurn) {
  Board board;
  Card miko = board.Place(me, LOCATION_MZONE, kMiko);
  Card field = board.Place(me, LOCATION_FZONE, kField);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, kMikanko);
  board.Activate(miko, 0).Offering({miko, field}).Choose({field}).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kMiko), 0));
}

TEST(Mikanko, TheMikoCallsAMikankoWhenEquippedAndLocksTheExtraDeck) {
  Board board;
  Card miko = board.Place(me, LOCATION_MZONE, kMiko);
  Card spell = board.Place(me, LOCATION_HAND, kEquip);
  Card called = board.Place(me, LOCATION_DECK, kGuard);
  board.Place(me, LOCATION_DECK, kMiko);  // an Illusion
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_BEAST});
  board.Activate(spell).Choose({miko}).Trigger(miko).Offering({called}).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(called.IsControler(me));
  Card extra = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION});
  Card mikanko_extra = board.Place(me, LOCATION_EXTRA,
                                   {.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_MIKANKO}});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, extra));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, mikanko_extra));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
  // Once per turn by name: a second card equipped this turn calls nothing, with a Mikanko to call.
  board.Place(me, LOCATION_DECK, kGuard);
  Card again = board.Place(me, LOCATION_HAND, kEquip);
  board.Activate(again).Choose({miko}).NeverOffering(miko).Resolve();
  EXPECT_EQ(miko.GetEquipCount(), 2);
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, extra));
}

// With no room left when it resolves, nothing comes, but the lock still holds.
TEST(Mikanko, TheMikosLockHoldsWhenNothingCame) {
  Board board;
  Card miko = board.Place(me, LOCATION_MZONE, kMiko);
  Card spell = board.Place(me, LOCATION_HAND, kEquip);
  Card called = board.Place(me, LOCATION_DECK, kGuard);
  board.Activate(spell)
      .Choose({miko})
      .Trigger(miko)
      .Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 4); })
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(
      me, board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION})));
}

TEST(Mikanko, TheMikoEquipsItselfFromTheGraveToAnyFaceupMonster) {
  Board board;
  Card miko = board.Place(me, LOCATION_HAND, kMiko);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SendToGrave(me, miko)
      .Trigger(miko)
      .Offering({theirs})
      .Choose({theirs})
      .By(opponent)
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(miko.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(miko.IsControler(me));
  EXPECT_EQ(miko.GetEquipTarget(), theirs);
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(Mikanko, TheMikoStaysInTheGraveWhenItsTargetTurnedFaceDown) {
  Board board;
  Card miko = board.Place(me, LOCATION_HAND, kMiko);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.SendToGrave(me, miko)
      .Trigger(miko)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(miko.IsLocation(LOCATION_GRAVE));
}

TEST(Mikanko, TheRitualSpellDestroysUpToTheEquipNamesAndBurns) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card ritual = board.Place(me, LOCATION_HAND,
                            {.type = TYPE_EFFECT | TYPE_RITUAL, .setcodes = {SET_MIKANKO}});
  board.Place(me, LOCATION_MZONE, {.level = 4});
  board.Place(me, LOCATION_GRAVE, kEquip);
  board.Place(me, LOCATION_GRAVE, kEquip);
  board.Place(me, LOCATION_GRAVE, kEquipSpell);
  board.Place(me, LOCATION_GRAVE, kEquipSpell);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 3);
  theirs.AddCard(board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}));
  board.Affect(theirs[1], EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.Activate(spell)
      .Inspect([] {
        // Only the Ritual Summon, as the Ritual activation declares it: what may follow it is not
        // declared, though the names here would let it destroy three. Its categories name it all.
        EXPECT_EQ(Duel::GetChainInfo(1).triggering_effect.GetCategory(),
                  CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY | CATEGORY_DAMAGE);
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_HAND);
        ExpectUndeclared(1, CATEGORY_DESTROY);
        ExpectUndeclared(1, CATEGORY_DAMAGE);
      })
      .Yes()
      .Offering(theirs)
      .AtMost(3)  // three names: a second copy of a name adds none, a card of no Equip none
      .Choose({theirs[0], theirs[1], theirs[3]})
      .Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs[0].IsLocation(LOCATION_GRAVE) && theirs[3].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs[1].IsLocation(LOCATION_MZONE) && theirs[2].IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 6000);  // for the two destroyed alone
  // Only one of this name a turn.
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_RITUAL, .setcodes = {SET_MIKANKO}});
  board.Place(me, LOCATION_MZONE, {.level = 4});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kRitualSpell)));
}

// With no Equip Card in the Graveyard, or an empty opposing field, nothing is asked.
TEST(Mikanko, TheRitualSpellAsksNothingWithoutEquipsOrOpposingCards) {
  for (bool equips : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
    Card ritual = board.Place(me, LOCATION_HAND,
                              {.type = TYPE_EFFECT | TYPE_RITUAL, .setcodes = {SET_MIKANKO}});
    board.Place(me, LOCATION_MZONE, {.level = 4});
    if (equips) board.Place(me, LOCATION_GRAVE, kEquipSpell);
    if (!equips) board.Place(opponent, LOCATION_MZONE);
    board.Activate(spell).Resolve();
    EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
}

TEST(Mikanko, TheEquipShieldsFromEffectsAndSendsAPairBack) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  Card mine = board.Place(me, LOCATION_MZONE, kMikanko);
  board.Equip(spell, mine);
  board.Destroy(opponent, mine).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  Card other = board.Place(me, LOCATION_MZONE);
  Card summoned = board.Place(opponent, LOCATION_HAND);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SummonByEffect(summoned)
      .By(me)
      .Trigger(spell)
      .Choose({other, summoned})
      .By(opponent)
      .Respond(watcher)
      .Meanwhile([&] { Duel::Destroy(other, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // the pair was targeted
  // Once per turn by name.
  board.Place(me, LOCATION_MZONE);
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).NeverOffering(spell).Resolve();
}

// It waits for the end of the effect that summoned the monster.
TEST(Mikanko, TheEquipWaitsForTheSummoningEffectToEnd) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  Card mine = board.Place(me, LOCATION_MZONE, kMikanko);
  board.Equip(spell, mine);
  Card summoned = board.Place(opponent, LOCATION_HAND);
  Card after = board.Place(opponent, LOCATION_HAND);
  board.SummonAmidEffect(summoned, after).By(me).Trigger(spell).Choose({mine, summoned}).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(mine.IsLocation(LOCATION_HAND));
}

// Only the opponent's Special Summon starts it.
TEST(Mikanko, TheEquipAnswersOnlyTheOpponentsSummons) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  board.Equip(spell, board.Place(me, LOCATION_MZONE, kMikanko));
  board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).NeverOffering(spell).Resolve();
}

TEST(Mikanko, TheFieldForcesAttacksOnEquippedMonsters) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_FZONE, kField);
  Card plain = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(attacker.IsHasEffect(EFFECT_MUST_ATTACK));
  Card worn = board.Place(me, LOCATION_MZONE);
  Equipped(board, worn);
  EXPECT_TRUE(attacker.IsHasEffect(EFFECT_MUST_ATTACK));
  Effect must = attacker.IsHasEffect(EFFECT_MUST_ATTACK_MONSTER);
  ASSERT_TRUE(must);
  (void)plain;
}

TEST(Mikanko, TheFieldSilencesTheOpponentWhileAMikankoBattles) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card monster = board.Place(me, LOCATION_MZONE, kMikanko);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100), EFFECT_FLAG_DAMAGE_STEP);
  board.ToBattlePhase().Resolve();
  board.Attack(monster).NeverOffering(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1000);
  EXPECT_TRUE(board.CanActivate(trap));  // once the battle is over
}

// Once my Mikanko is out of the battle the opponent may answer: destroyed by battle (in my
// Graveyard, face-up), or back on the field as a new card by its own trigger's cost.
TEST(Mikanko, TheFieldSilencesNothingOnceTheMikankoLeftTheBattle) {
  for (bool destroyed : {true, false}) {
    SCOPED_TRACE(destroyed);
    Board board;
    board.Place(me, LOCATION_FZONE, kField);
    Card monster = board.Place(me, LOCATION_MZONE, kMikanko);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card trap =
        board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100), EFFECT_FLAG_DAMAGE_STEP);
    if (!destroyed)
      board.MovesItselfOn(monster, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, true);
    board.ToBattlePhase().Resolve();
    board.Attack(monster, theirs)
        .By(opponent)
        .RespondWhen([&] { return !destroyed || monster.IsLocation(LOCATION_GRAVE); }, trap)
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
  }
}

// A face-down Mikanko in battle does not silence the opponent.
TEST(Mikanko, TheFieldWantsAFaceupMikankoInBattle) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_FZONE, kField);
  Card monster = board.Place(me, LOCATION_MZONE, kMikanko, {.position = POS_FACEDOWN_DEFENSE});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100), EFFECT_FLAG_DAMAGE_STEP);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 500}), monster)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100 - 500);
}

// The opponent's silence turns on how my Mikanko lies when it is attacked: face-up, they can answer
// nothing while it battles; face-down, they can answer the attack before it is flipped.
TEST(Mikanko, TheFieldSilencesTheOpponentOnlyWhileTheMikankoInBattleIsFaceup) {
  for (Position position : {POS_FACEUP_ATTACK, POS_FACEDOWN_DEFENSE}) {
    bool faceup = position == POS_FACEUP_ATTACK;
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_FZONE, kField);
    Card monster = board.Place(me, LOCATION_MZONE, kMikanko, {.position = position});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card trap =
        board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100), EFFECT_FLAG_DAMAGE_STEP);
    board.ToBattlePhase().Resolve();
    if (faceup) {
      board.Attack(attacker, monster).NeverOffering(trap).Resolve();
    } else {
      board.Attack(attacker, monster)
          .RespondWhen([&] { return Duel::GetAttacker() && monster.IsFacedown(); }, trap)
          .Resolve();
    }
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 500 + (faceup ? 0 : 100)) << faceup;
  }
}

TEST(Mikanko, TheFieldLetsAMikankoAttackAgainForAnEquip) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card monster = board.Place(me, LOCATION_MZONE,
                             {.type = TYPE_EFFECT, .setcodes = {SET_MIKANKO}, .attack = 2000});
  Card equip = Equipped(board, board.Place(me, LOCATION_MZONE));
  board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(monster, first).Trigger(field).Choose({second}).Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// A Mikanko that came back a new card after its battle (by its own trigger's cost) attacked
// nothing: no Equip card is sent for it.
TEST(Mikanko, TheFieldGivesNoSecondAttackToAMikankoThatCameBackANewCard) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card monster = board.Place(me, LOCATION_MZONE,
                             {.type = TYPE_EFFECT, .setcodes = {SET_MIKANKO}, .attack = 2000});
  Card equip = Equipped(board, board.Place(me, LOCATION_MZONE));
  board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.MovesItselfOn(monster, EVENT_BATTLED, BanishAndReturnItself, true);
  board.Attack(monster, first).NeverOffering(field).Resolve();
  EXPECT_TRUE(equip.IsOnField());
}

// A chain attack is no lasting change, and its ban on direct attacks ends with the Battle Phase:
// the Mikanko still in the battle gets both, face-up or not.
TEST(Mikanko, TheFieldLetsAMikankoTurnedFaceDownAttackAgainAllTheSame) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card monster = board.Place(me, LOCATION_MZONE,
                             {.type = TYPE_EFFECT, .setcodes = {SET_MIKANKO}, .attack = 2000});
  Card equip = Equipped(board, board.Place(me, LOCATION_MZONE));
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(monster, first)
      .Trigger(field)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(second.IsOnField());
  EXPECT_TRUE(monster.IsHasEffect(EFFECT_CANNOT_DIRECT_ATTACK));
}

TEST(Mikanko, TheGuardIsSparedDamageAloneAndSurvivesAndReflectsWhenEquipped) {
  {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    board.Attack(guard, board.Place(opponent, LOCATION_MZONE, {.attack = 2600})).Resolve();
    EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Equipped(board, guard);
  board.Attack(guard, board.Place(opponent, LOCATION_MZONE, {.attack = 2600})).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(Mikanko, TheGuardSearchesAMikankoEquipSpellWhenEquipped) {
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card spell = board.Place(me, LOCATION_HAND, kEquip);
  Card found = board.Place(me, LOCATION_DECK, kEquip);
  board.Place(me, LOCATION_DECK, kField);
  board.Place(me, LOCATION_DECK, kEquipSpell);
  board.Activate(spell).Choose({guard}).Trigger(guard).Offering({found}).Choose({found}).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(found, opponent));
  // Once per turn by name: a second equip does not search again.
  board.Place(me, LOCATION_DECK, kEquip);
  board.Activate(found).Choose({guard}).NeverOffering(guard).Resolve();
}

// What the miko calls and what the guard searches, both chosen at resolution, are declared for no
// player: here the cards are the opponent's.
TEST(Mikanko, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  for (auto [code, category] :
       {std::pair(kMiko, CATEGORY_SPECIAL_SUMMON), std::pair(kGuard, CATEGORY_TOHAND)}) {
    Board board({.turn_player = opponent});
    Card monster = board.Place(opponent, LOCATION_MZONE, code);
    Card spell = board.Place(opponent, LOCATION_HAND, kEquip);
    board.Place(opponent, LOCATION_DECK, code == kMiko ? kGuard : kEquip);
    board.Activate(spell)
        .Choose({monster})
        .Trigger(monster)
        .Inspect([category] { ExpectDeclaredFrom(1, category, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
}

}  // namespace
