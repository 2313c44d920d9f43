#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Passcode kTwoCopies = 504700054, kEquip = 504700105, kTributeForDragon = 504700119,
                   kFusionSearch = 504700137, kTwoTributes = 504700175, kTwoBeasts = 504700179;

Plain Beast(int level) { return {.race = RACE_BEAST, .level = level}; }

TEST(GoatGivenUp, TheDiscardedSearcherTakesNoneOneOrBothCopies) {
  for (int taken : {0, 1, 2}) {
    SCOPED_TRACE(taken);
    Board board(kGoat);
    Card card = board.Place(me, LOCATION_HAND, kTwoCopies);
    Group copies = board.Fill(me, LOCATION_DECK, 2, {.alias = 31786629});
    Card other = board.Place(me, LOCATION_DECK);
    Play play = board.Activate(card);
    if (taken == 0) {
      play.ChooseNothing().Resolve();
    } else {
      play.Choose(taken == 1 ? Group::FromCards({copies[0]}) : copies).Resolve();
    }
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), taken);
    EXPECT_EQ(board.WasShown(copies[0], opponent), taken > 0);
    EXPECT_FALSE(board.WasShown(other)) << "taking none shows nothing while copies are there";
  }
}

TEST(GoatGivenUp, ADeckWithoutTheSearchedCardIsShown) {
  for (Passcode code : {kTwoCopies, kFusionSearch}) {
    Board board(kGoat);
    Card card = board.Place(me, LOCATION_HAND, code);
    Card other = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
    board.Activate(card).Resolve();
    EXPECT_TRUE(board.WasShown(other, opponent)) << code;
    EXPECT_TRUE(card.IsReason(REASON_DISCARD)) << code;
  }
}

TEST(GoatGivenUp, TheFusionSearcherAddsTheSpellAndSubstitutesOutsideTheDeck) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_HAND, kFusionSearch);
  EXPECT_TRUE(card.IsHasEffect(EFFECT_FUSION_SUBSTITUTE));
  Card spell = board.Place(me, LOCATION_DECK, {.alias = CARD_POLYMERIZATION, .type = TYPE_SPELL});
  board.Activate(card).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(spell, opponent));
  EXPECT_TRUE(card.IsHasEffect(EFFECT_FUSION_SUBSTITUTE)) << "in the Graveyard";
  Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
  EXPECT_FALSE(card.IsHasEffect(EFFECT_FUSION_SUBSTITUTE));
}

// Played by the opponent, so that the player each names is told apart from player 0.
TEST(GoatGivenUp, EachDeclaresWhatItTakesForItsPlayer) {
  struct Case {
    Passcode code;
    Location from;
    Category category;
    int count;
    Location places;
  };
  const Case cases[] = {
      {kTwoCopies, LOCATION_HAND, CATEGORY_TOHAND, 0, LOCATION_DECK},
      {kFusionSearch, LOCATION_HAND, CATEGORY_TOHAND, 1, LOCATION_DECK},
      {kTributeForDragon, LOCATION_MZONE, CATEGORY_SPECIAL_SUMMON, 1,
       LOCATION_HAND | LOCATION_DECK},
      {kTwoBeasts, LOCATION_MZONE, CATEGORY_SPECIAL_SUMMON, 2, LOCATION_DECK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
    Card card = board.Place(opponent, c.from, c.code);
    board.Activate(card)
        .Inspect([&] { ExpectDeclaredFrom(1, c.category, c.count, opponent, c.places); })
        .Resolve();
  }
}

TEST(GoatGivenUp, TheEquippedMonstersControllerTributesBothToSummon) {
  for (Player controller : BOTH_PLAYERS) {
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = controller});
    Card monster = board.Place(controller, LOCATION_MZONE, {.alias = 67284908});
    Card equip =
        board.Equip(board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP}), monster);
    Card wanted = board.Place(controller, LOCATION_DECK, {.alias = 63162310});
    board.Affect(wanted, EFFECT_SPSUMMON_CONDITION, false);
    board.Activate(equip)
        .Inspect([controller] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, controller, LOCATION_DECK);
        })
        .Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(wanted.IsControler(controller) && wanted.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(wanted.IsStatus(STATUS_PROC_COMPLETE));
  }
}

// Both Tributes leave before the summon: only the Main Monster Zone that the equipped monster frees
// counts beside its player's free zones, whatever room the opponent has.
TEST(GoatGivenUp, TheEquipsSummonNeedsAZoneOnceBothAreTributed) {
  for (Location place : {LOCATION_MZONE, LOCATION_EMZONE}) {
    Board board(kGoat);
    Card monster = board.Place(me, place, {.alias = 67284908}, {.sequence = 0});
    Card equip =
        board.Equip(board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP}), monster);
    board.Fill(me, LOCATION_MZONE, place == LOCATION_MZONE ? 4 : 5);
    board.Place(me, LOCATION_DECK, {.alias = 63162310});
    EXPECT_EQ(board.CanActivate(equip), place == LOCATION_MZONE) << place;
  }
}

TEST(GoatGivenUp, OnlyTheEquippedMonstersControllerIsOffered) {
  Board board(kGoat);
  Card monster = board.Place(opponent, LOCATION_MZONE, {.alias = 67284908});
  Card equip =
      board.Equip(board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP}), monster);
  EXPECT_FALSE(board.CanActivate(equip));
}

TEST(GoatGivenUp, TheEquipOnlyGoesToTheNamedMonster) {
  Board board(kGoat);
  board.Place(me, LOCATION_MZONE);
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  EXPECT_FALSE(board.CanActivate(equip));
  Card named = board.Place(opponent, LOCATION_MZONE, {.alias = 67284908});
  board.Activate(equip).Resolve();
  EXPECT_EQ(equip.GetEquipTarget(), named);
}

TEST(GoatGivenUp, TheTributedDragonCallerSummonsADragonThatCannotAttack) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_MZONE, kTributeForDragon);
  Card other = board.Place(me, LOCATION_MZONE);
  Card dragon = board.Place(me, LOCATION_DECK, {.alias = CARD_BLUEEYES_W_DRAGON});
  Card in_hand = board.Place(me, LOCATION_HAND, {.alias = CARD_BLUEEYES_W_DRAGON});
  board.Activate(card).Offering({dragon, in_hand}).Choose(dragon).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanAttack(dragon));
  EXPECT_TRUE(board.CanAttack(other));
}

TEST(GoatGivenUp, WithoutTheNamedMonsterTheHandAndDeckAreShown) {
  for (Passcode code : {kTributeForDragon, kTwoTributes}) {
    Board board(kGoat);
    Card card = board.Place(me, LOCATION_MZONE, code);
    board.Place(me, LOCATION_MZONE);
    Card in_hand = board.Place(me, LOCATION_HAND);
    Card in_deck = board.Place(me, LOCATION_DECK);
    board.Activate(card).Resolve();
    EXPECT_TRUE(board.WasShown(in_hand, opponent)) << code;
    EXPECT_TRUE(board.WasShown(in_deck, opponent)) << code;
  }
}

TEST(GoatGivenUp, AnAttackOnAFaceDownMonsterDestroysItAsTheBattleStarts) {
  for (Position position : {POS_FACEDOWN_DEFENSE, POS_FACEUP_DEFENSE}) {
    Board board(kGoat);
    Card card = board.Place(me, LOCATION_MZONE, kTributeForDragon);
    Card target = board.Place(opponent, LOCATION_MZONE, {.defense = 0}, {.position = position});
    board.Attack(card, target).Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(target.IsReason(REASON_EFFECT), position == POS_FACEDOWN_DEFENSE);
  }
}

TEST(GoatGivenUp, TheOtherTributeMustFreeAZoneWhenThisCardFreesNone) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_EMZONE, kTwoTributes, {.sequence = 0});
  Group mains = board.Fill(me, LOCATION_MZONE, 5);
  board.Place(me, LOCATION_EMZONE, {}, {.sequence = 1});
  board.Place(opponent, LOCATION_MZONE);
  Card wanted = board.Place(me, LOCATION_DECK, {.alias = 61441708});
  board.Activate(card)
      .Offering({mains[0], mains[1], mains[2], mains[3], mains[4]})
      .Choose(mains[0])
      .Resolve();
  EXPECT_TRUE(mains[0].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));

  // Not offered when none of the player's Main Monster Zone monsters may be Tributed, though a
  // monster outside them may, and so may one in the opponent's Main Monster Zone, which frees none
  // of the player's.
  Board held(kGoat);
  Card stuck = held.Place(me, LOCATION_EMZONE, kTwoTributes, {.sequence = 0});
  for (Card main : held.Fill(me, LOCATION_MZONE, 5))
    held.Affect(main, EFFECT_UNRELEASABLE_NONSUM, 1);
  held.Place(me, LOCATION_EMZONE, {}, {.sequence = 1});
  Card theirs = held.Place(opponent, LOCATION_MZONE);
  held.Affect(theirs, EFFECT_EXTRA_RELEASE_NONSUM);
  held.Place(me, LOCATION_DECK, {.alias = 61441708});
  EXPECT_FALSE(held.CanActivate(stuck));
}

TEST(GoatGivenUp, FromAMainZoneAnyOtherTributeWillDo) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_MZONE, kTwoTributes);
  board.Fill(me, LOCATION_MZONE, 4);
  Card extra = board.Place(me, LOCATION_EMZONE, {}, {.sequence = 0});
  Card wanted = board.Place(me, LOCATION_HAND, {.alias = 61441708});
  board.Activate(card).Choose(extra).Resolve();
  EXPECT_TRUE(extra.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
}

TEST(GoatGivenUp, AZoneTakenBeforeResolutionEndsTheSummonWithoutShowingAnything) {
  for (Passcode code : {kEquip, kTributeForDragon, kTwoTributes}) {
    SCOPED_TRACE(code);
    Board board(kGoat);
    Card card = code == kEquip ? board.Place(me, LOCATION_MZONE, {.alias = 67284908})
                               : board.Place(me, LOCATION_MZONE, code);
    Group others = board.Fill(me, LOCATION_MZONE, 4);
    Card used = card;
    if (code == kEquip) {
      used = board.Equip(board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP}), card);
    }
    Group late = board.Fill(me, LOCATION_HAND, code == kTwoTributes ? 2 : 1);
    Card in_deck = board.Place(me, LOCATION_DECK);
    Play play = board.Activate(used);
    (code == kTwoTributes ? play.Choose(others[0]) : play)
        .Meanwhile([late] { Duel::SpecialSummon(late, me); })
        .Resolve();
    EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_MZONE), 0);
    EXPECT_FALSE(board.WasShown(in_deck));
  }
}

TEST(GoatGivenUp, TheTwoTributesNeedAnotherMonster) {
  Board board(kGoat);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kTwoTributes)));
}

TEST(GoatGivenUp, TwoBeastsAreSummonedAndDestroyedInTheEndPhase) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_MZONE, kTwoBeasts);
  Group beasts = board.Fill(me, LOCATION_DECK, 2, Beast(3));
  Card third = board.Place(me, LOCATION_DECK, Beast(1));
  board.Place(me, LOCATION_DECK, Beast(4));
  board.Place(me, LOCATION_DECK, {.race = RACE_FISH, .level = 1});
  board.Activate(card).Offering({beasts[0], beasts[1], third}).Choose(beasts).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(beasts[0].IsLocation(LOCATION_MZONE) && beasts[1].IsLocation(LOCATION_MZONE));
  Duel::SendtoHand(beasts[1], REASON_EFFECT);
  Duel::SpecialSummon(beasts[1], me);
  board.EndTurn().Resolve();
  EXPECT_TRUE(beasts[0].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(beasts[1].IsLocation(LOCATION_MZONE)) << "it came back and lost its mark";
}

// The End Phase destruction comes back each End Phase for as long as one of the two is still
// marked.
TEST(GoatGivenUp, ABeastThatSurvivedItsDestructionIsDestroyedAtTheNextEndPhase) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_MZONE, kTwoBeasts);
  Group beasts = board.Fill(me, LOCATION_DECK, 2, Beast(3));
  board.Activate(card).Resolve();
  Effect kept = board.Affect(beasts[0], EFFECT_INDESTRUCTABLE_EFFECT, true);
  board.EndTurn().Resolve();
  EXPECT_TRUE(beasts[1].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(beasts[0].IsLocation(LOCATION_MZONE));
  kept.Reset();
  board.EndTurn().Resolve();
  EXPECT_TRUE(beasts[0].IsLocation(LOCATION_GRAVE));
}

TEST(GoatGivenUp, FewerThanTwoBeastsShowTheDeck) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_MZONE, kTwoBeasts);
  Card beast = board.Place(me, LOCATION_DECK, Beast(3));
  board.Activate(card).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.WasShown(beast, opponent));
}

TEST(GoatGivenUp, TwoBeastsNeedTwoZonesAndMoreThanOneAtATime) {
  {
    Board board(kGoat);
    Card card = board.Place(me, LOCATION_MZONE, kTwoBeasts);
    board.Fill(me, LOCATION_MZONE, 3);
    EXPECT_TRUE(board.CanActivate(card)) << "its own zone counts";
    board.Place(me, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(card));
  }
  {
    Board board(kGoat);
    Card card = board.Place(me, LOCATION_MZONE, kTwoBeasts);
    board.Affect(me, CARD_BLUEEYES_SPIRIT);
    EXPECT_FALSE(board.CanActivate(card));
  }
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_MZONE, kTwoBeasts);
  Card beast = board.Place(me, LOCATION_DECK, Beast(3));
  board.Place(me, LOCATION_DECK, Beast(3));
  board.Activate(card).Meanwhile([&] { board.Affect(me, CARD_BLUEEYES_SPIRIT); }).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.WasShown(beast));
}

}  // namespace
