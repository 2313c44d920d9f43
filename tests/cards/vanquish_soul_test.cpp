#include "board.h"

namespace {

constexpr Passcode kRecall = 27345070, kLink = 28168628, kDark = 29280200, kFire = 29302858;

const Plain kSoul = {.setcodes = {SET_VANQUISH_SOUL}};

Plain Of(Attribute attribute) { return {.attribute = attribute}; }

// It pays 500 and adds the target to the hand, or summons it in Defense Position.
TEST(VanquishSoul, TheRecallAddsOrSummonsAVanquishSoulMonster) {
  Board board;
  Card recall = board.Place(me, LOCATION_SZONE, kRecall);
  Card soul = board.Place(me, LOCATION_GRAVE, kSoul);
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Activate(recall).Choose({soul}).Option(1).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(soul.IsLocation(LOCATION_MZONE) && soul.IsPosition(POS_FACEUP_DEFENSE));
  board.Place(me, LOCATION_GRAVE, kSoul);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kRecall)));

  Board hand;
  Card other = hand.Place(me, LOCATION_SZONE, kRecall);
  Card added = hand.Place(me, LOCATION_GRAVE, kSoul);
  hand.Activate(other).Choose({added}).Option(0).Resolve();
  EXPECT_TRUE(added.IsLocation(LOCATION_HAND));
}

TEST(VanquishSoul, TheLinkLetsTheOpponentAttackOnlyTheStrongest) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kLink, {.sequence = 5});
  Card strong = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VANQUISH_SOUL}, .attack = 2000});
  Card also = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  board.Place(me, LOCATION_MZONE, {.attack = 2500}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.attack = 100});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card::AttackTargets targets = attacker.GetAttackableTarget();
  EXPECT_EQ(targets.monsters.size(), 2u);
  EXPECT_TRUE(targets.monsters.IsContains(strong) && targets.monsters.IsContains(also));
  EXPECT_FALSE(targets.direct);

  Board off({.turn_player = opponent});
  off.Place(me, LOCATION_MZONE, kLink, {.sequence = 5});
  off.Place(me, LOCATION_MZONE, {.attack = 2000});
  off.Place(me, LOCATION_MZONE, {.attack = 100});
  Card::AttackTargets free = off.Place(opponent, LOCATION_MZONE).GetAttackableTarget();
  EXPECT_EQ(free.monsters.size(), 3u);
  EXPECT_TRUE(free.direct == false);
}

TEST(VanquishSoul, TheLinkSummonsFromTheHandOrRecoversFromTheGraveyard) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 5});
  Card hand = board.Place(me, LOCATION_HAND, kSoul);
  Card grave = board.Place(me, LOCATION_GRAVE, kSoul);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_VANQUISH_SOUL}});
  board.Activate(link).Option(0).Resolve();
  EXPECT_TRUE(hand.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(link));
  board.EndTurn().Resolve();
  board.Activate(link).Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(grave, opponent));
}

// One count for both summon triggers; a revealed DARK monster weakens an opposing monster.
TEST(VanquishSoul, TheDarkSearchesAndWeakens) {
  Board board;
  Card dark = board.Place(me, LOCATION_HAND, kDark);
  Card spell =
      board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_VANQUISH_SOUL}});
  board.Place(me, LOCATION_DECK, kSoul);
  board.Summon(dark).Trigger(dark).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  Card second = board.Place(me, LOCATION_HAND, kDark);
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_VANQUISH_SOUL}});
  board.SummonByEffect(second).NeverOffering(second).Resolve();

  Card shown = board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_DARK));
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(dark).Resolve();
  EXPECT_TRUE(board.WasShown(shown, opponent));
  EXPECT_TRUE(shown.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(theirs.IsAttack(500) && theirs.IsDefense(500));
  // Once per turn for the name, though another DARK monster could still be shown.
  board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_DARK));
  EXPECT_FALSE(board.CanActivate(dark));
}

// DARK and EARTH revealed: the face-up monster with the lowest DEF returns, mine too; Link
// monsters, with no DEF, are never weighed.
TEST(VanquishSoul, TheDarkReturnsTheMonsterWithTheLowestDefense) {
  Board board;
  Card dark = board.Place(me, LOCATION_MZONE, kDark);
  board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_DARK));
  board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_EARTH));
  Card mine = board.Place(me, LOCATION_MZONE, {.defense = 300});
  board.Place(opponent, LOCATION_MZONE, {.defense = 400});
  board.Place(opponent, LOCATION_MZONE, kLink, {.sequence = 5});
  board.Activate(dark).Option(1).ChooseAny(2).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_HAND));
}

// One effect of each name per chain and player, the summon search included: the other name may
// answer; in the next chain the name is free again.
TEST(VanquishSoul, EachNameActsOncePerChain) {
  Board board;
  Card summoned = board.Place(me, LOCATION_HAND, kFire);
  Card fire = board.Place(me, LOCATION_MZONE, kFire);
  Card dark = board.Place(me, LOCATION_MZONE, kDark);
  Card pyro = board.Place(me, LOCATION_DECK, {.setcodes = {SET_VANQUISH_SOUL}, .race = RACE_PYRO});
  board.Place(me, LOCATION_DECK, kSoul);  // a Warrior, which it never adds
  board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_FIRE));
  board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_DARK));
  board.Place(opponent, LOCATION_MZONE);
  board.Summon(summoned)
      .Trigger(summoned)
      .Offering({pyro})
      .Choose({pyro})
      .NotYet(fire)
      .Respond(dark)
      .Option(0)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0; }, fire)
      .Resolve();
  EXPECT_TRUE(pyro.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(fire.IsHasEffect(EFFECT_INDESTRUCTABLE_EFFECT));
  board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_FIRE));
  EXPECT_FALSE(board.CanActivate(fire));
}

// FIRE and DARK revealed: every other monster in its column is destroyed, on both sides.
TEST(VanquishSoul, TheFireWipesItsColumn) {
  Board board;
  Card fire = board.Place(me, LOCATION_MZONE, kFire, {.sequence = 2});
  Card across = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 2});
  Card beside = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 1});
  board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_FIRE));
  board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_DARK));
  board.Activate(fire).Option(1).ChooseAny(2).Resolve();
  EXPECT_TRUE(across.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(beside.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fire.IsLocation(LOCATION_MZONE));

  Board gone;
  Card left = gone.Place(me, LOCATION_MZONE, kFire, {.sequence = 2});
  Card spared = gone.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 2});
  gone.Place(me, LOCATION_HAND, Of(ATTRIBUTE_FIRE));
  gone.Place(me, LOCATION_HAND, Of(ATTRIBUTE_DARK));
  gone.Activate(left)
      .Option(1)
      .ChooseAny(2)
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spared.IsLocation(LOCATION_MZONE));
}

// The large pool: a hand of forty FIRE and DARK monsters, two of them DARK, of which it shows one
// of each Attribute and no more.
TEST(VanquishSoul, TheFireWipeShowsAPairFromAHandOfForty) {
  Board board;
  Card fire = board.Place(me, LOCATION_MZONE, kFire, {.sequence = 2});
  Card across = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 2});
  Group hand = board.Fill(me, LOCATION_HAND, 19, Of(ATTRIBUTE_FIRE));
  Card dark = board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_DARK));
  hand.Merge(board.Fill(me, LOCATION_HAND, 19, Of(ATTRIBUTE_FIRE)));
  board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_DARK));
  Card shown = hand[30];
  board.Activate(fire).Option(1).Choose({shown, dark}).Resolve();
  EXPECT_TRUE(across.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.WasShown(shown, opponent) && board.WasShown(dark, opponent));
  EXPECT_EQ(hand.FilterCount([&](Card c) { return board.WasShown(c, opponent); }), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 40);
}

// The wipe needs FIRE and DARK shown: a DARK monster alone opens neither option.
TEST(VanquishSoul, TheFireWipeNeedsBothAttributes) {
  Board board;
  Card fire = board.Place(me, LOCATION_MZONE, kFire, {.sequence = 2});
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 2});
  board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_DARK));
  board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_DARK));
  EXPECT_FALSE(board.CanActivate(fire));
}

// Turned face-down before it resolves, it gains nothing; nor when it left the field and came back
// face-up, as a card that no longer is the one that activated the effect.
TEST(VanquishSoul, TheFireShieldsOnlyFaceUp) {
  for (bool returned : {false, true}) {
    Board board;
    Card fire = board.Place(me, LOCATION_MZONE, kFire);
    board.Place(me, LOCATION_HAND, Of(ATTRIBUTE_FIRE));
    board.Activate(fire)
        .Meanwhile([&] {
          if (!returned) {
            Duel::ChangePosition(fire, POS_FACEDOWN_DEFENSE);
            return;
          }
          Duel::Remove(fire, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
          Duel::ReturnToField(fire);
        })
        .Resolve();
    EXPECT_TRUE(fire.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(fire.IsHasEffect(EFFECT_INDESTRUCTABLE_EFFECT)) << returned;
  }
}

// What the DARK searches and the Link summons or recovers is chosen at resolution and declared for
// no player: here their user is the opponent.
TEST(VanquishSoul, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the DARK's search");
    Board board({.turn_player = opponent});
    Card dark = board.Place(opponent, LOCATION_HAND, kDark);
    Card spell =
        board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_VANQUISH_SOUL}});
    board.Summon(dark)
        .Trigger(dark)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  }
  {
    SCOPED_TRACE("the Link's two options");
    Board board;
    Card link = board.Place(opponent, LOCATION_MZONE, kLink, {.sequence = 5});
    Card hand = board.Place(opponent, LOCATION_HAND, kSoul);
    Card grave = board.Place(opponent, LOCATION_GRAVE, kSoul);
    board.Activate(link)
        .Option(0)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
    EXPECT_TRUE(hand.IsLocation(LOCATION_MZONE));
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    board.Activate(link)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_GRAVE); })
        .Resolve();
    EXPECT_TRUE(grave.IsLocation(LOCATION_HAND));
  }
}

}  // namespace
