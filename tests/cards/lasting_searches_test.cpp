/*
 * Tests cards that search, Set, attach, shuffle or draw from the field, by scripting a Board: an
 * action is started, choices and responses are chained onto it, and Resolve plays it out.
 * Meanwhile changes the field between activation and resolution, which shows what a card does when
 * it or its target is gone. Offering, NeverOffering and CanActivate check what the player is given
 * to choose. Where a limit per turn is tested, fresh targets are put in place first, so that the
 * refusal cannot come from having nothing to find.
 */
#include <algorithm>

#include "board.h"

namespace {

constexpr Passcode kSeaName = 1280391;
constexpr Passcode kTrapVault = 10307853;
constexpr Passcode kSunSearch = 11587414;
constexpr Passcode kArmory = 27979109;
constexpr Passcode kNamedFinder = 29649320;
// The Trap that kNamedFinder looks for; it is only ever a target here.
constexpr Passcode kNamed = 44095762;
// The monster that kSunSearch can send from the Deck in its own place.
constexpr Passcode kCompanion = 10000090;
constexpr Passcode kShuffler = 12183332;
constexpr Passcode kScaleDraw = 15582767;
constexpr Passcode kAttacher = 20802187;

constexpr Lying kFaceup = {.position = POS_FACEUP};

// Option 0 shuffles my Deck and option 1 the opponent's, each for 300 Life Points: 8000 - 300 =
// 7700. A shuffle leaves no trace on the cards, so the log is what proves it.
TEST(LastingSearches, TheShufflerShufflesEitherDeckForItsPriceOncePerTurn) {
  for (int option : {0, 1}) {
    Board board;
    Card shuffler = board.Place(me, LOCATION_SZONE, kShuffler, kFaceup);
    board.Activate(shuffler).Option(option).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 7700);
    const std::vector<std::string>& log = board.Log();
    std::string wanted = option == 0 ? "P1 shuffles the Deck" : "P2 shuffles the Deck";
    EXPECT_NE(std::find(log.begin(), log.end(), wanted), log.end()) << option;
    EXPECT_FALSE(board.CanActivate(shuffler));
  }
}

// The card is destroyed after its activation, and the shuffle must then not happen, which shows as
// a missing log line.
TEST(LastingSearches, TheShufflerDoesNothingOnceGone) {
  Board board;
  Card shuffler = board.Place(me, LOCATION_SZONE, kShuffler, kFaceup);
  board.Activate(shuffler).Meanwhile([&] { Duel::Destroy(shuffler, REASON_EFFECT); }).Resolve();
  const std::vector<std::string>& log = board.Log();
  EXPECT_EQ(std::find(log.begin(), log.end(), "P1 shuffles the Deck"), log.end());
}

TEST(LastingSearches, TheScaleDrawDestroysAPendulumScaleOfItsPlayerToDraw) {
  // The opponent's turn shows that the effect is not bound to its player's own turn.
  Board board({.turn_player = opponent});
  Card kept = board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 4});
  Card scale = board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 4});
  Card spell = board.Place(me, LOCATION_SZONE, kScaleDraw, kFaceup);
  // Not among the cards offered below: only scales of the effect's player can be destroyed.
  board.Place(opponent, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 4});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE);
  board.Activate(spell)
      .Offering({kept, scale})
      .Choose({scale})
      .Inspect([] {
        // The draw must be declared with its player when the card is activated, since other cards
        // can look at it on the chain. The ASSERT leaves only this lambda if nothing was declared,
        // and so keeps the lines after it from reading an empty optional.
        std::optional<OperationInfo> draw = Duel::GetOperationInfo(1, CATEGORY_DRAW);
        ASSERT_TRUE(draw.has_value());
        EXPECT_EQ(draw->player, me);
      })
      .Resolve();
  EXPECT_FALSE(scale.IsOnField());
  EXPECT_TRUE(kept.IsLocation(LOCATION_PZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE), hand + 1);
  // A second copy is refused although my other scale is still there to destroy, so the limit goes
  // by the card's name and not by the single copy.
  Card second = board.Place(me, LOCATION_SZONE, kScaleDraw, kFaceup);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(LastingSearches, TheScaleDrawNeedsItsOwnScaleAndDrawsOnlyIfItWasDestroyed) {
  {
    // A scale on the opponent's side is no target, so the card cannot be activated at all.
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kScaleDraw, kFaceup);
    board.Place(opponent, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 4});
    EXPECT_FALSE(board.CanActivate(spell));
  }
  {
    // The scale goes back to the hand before the effect resolves, so it is not destroyed and no
    // card is drawn. The hand grows by 1 through the scale alone; a draw as well would make it 2.
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kScaleDraw, kFaceup);
    Card scale = board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 4});
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE);
    board.Activate(spell).Meanwhile([&] { Duel::SendtoHand(scale, REASON_EFFECT); }).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE), hand + 1);  // the scale
  }
}

// The scale is there to destroy, but a player who cannot draw may not activate the card.
TEST(LastingSearches, TheScaleDrawNeedsItsPlayerAbleToDraw) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kScaleDraw, kFaceup);
  board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 4});
  board.Affect(me, EFFECT_CANNOT_DRAW);
  EXPECT_FALSE(board.CanActivate(spell));
}

// Destroyed before its effect resolves, the card leaves the scale alone.
TEST(LastingSearches, TheScaleDrawDoesNothingOnceGone) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kScaleDraw, kFaceup);
  Card scale = board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 4});
  board.Activate(spell).Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE));
}

// The members are built in the order they are written, so board has to stay first: the two cards
// are placed on it. Each TEST_F gets a new Attacher, so nothing carries over between tests.
class Attacher : public testing::Test {
 protected:
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kAttacher, kFaceup);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
};

TEST_F(Attacher, ItAttachesAFaceupLightLevelFourMonsterToAnXyzMonster) {
  // No level is given, so both monsters rely on Plain's default, which has to be Level 4 for them
  // to be candidates.
  Card other = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  Card light = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  board.Activate(spell).Choose({light}).Resolve();
  EXPECT_EQ(light.GetOverlayTarget(), xyz);
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(spell));  // once per turn, though the other could be attached
}

// Each monster fails one condition only: the attribute, the level, or being a Token. The
// opponent's LIGHT monster fits on all three, and its presence shows that only my side is
// searched.
TEST_F(Attacher, ItNeedsALightLevelFourMonsterThatIsNoToken) {
  for (Plain plain :
       {Plain{.attribute = ATTRIBUTE_DARK}, Plain{.attribute = ATTRIBUTE_LIGHT, .level = 3},
        Plain{.type = TYPE_TOKEN, .attribute = ATTRIBUTE_LIGHT}}) {
    // Hides the fixture's board and spell, so every case starts on an empty field and an earlier
    // monster cannot count.
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kAttacher, kFaceup);
    board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
    board.Place(me, LOCATION_MZONE, plain);
    board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
    EXPECT_FALSE(board.CanActivate(spell));
  }
}

// The Xyz Monster is turned face-down before the effect resolves, so nothing is attached and the
// LIGHT monster stays where it is.
TEST_F(Attacher, AFacedownTargetGetsNoMaterial) {
  Card light = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(light.IsLocation(LOCATION_MZONE));
}

// Equal passcodes make two cards share a name, which is how the tests build pairs. The level is
// left to Plain's default.
Plain Thunder(Passcode code) {
  return {.code = code, .attribute = ATTRIBUTE_LIGHT, .race = RACE_THUNDER};
}

// The first card chosen fixes the name and the second has to match it: after b2, only b1 completes
// the pair. The other pair stays in the Graveyard although it was just as eligible, and the lone
// card can never be part of one.
TEST_F(Attacher, LeavingTheFieldForTheGraveyardItReturnsAPairOfTheChosenName) {
  Card a1 = board.Place(me, LOCATION_GRAVE, Thunder(990100001));
  Card a2 = board.Place(me, LOCATION_GRAVE, Thunder(990100001));
  Card b1 = board.Place(me, LOCATION_GRAVE, Thunder(990100002));
  Card b2 = board.Place(me, LOCATION_GRAVE, Thunder(990100002));
  Card lone = board.Place(me, LOCATION_GRAVE, Thunder(990100003));
  // The trigger is mandatory, hence Forced, and its choices come at resolution.
  board.Destroy(opponent, spell).Forced(spell).Choose({b2}).Choose({b1}).Resolve();
  EXPECT_TRUE(b1.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(b2.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(b1, opponent) && board.WasShown(b2, opponent));
  for (Card c : {a1, a2, lone}) EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

// The odd card shares the name but differs in attribute, race or level, so no pair exists.
TEST_F(Attacher, OnlyAPairOfLightLevelFourThundersComesBack) {
  for (Plain odd :
       {Plain{.code = 990100001, .attribute = ATTRIBUTE_DARK, .race = RACE_THUNDER},
        Plain{.code = 990100001, .attribute = ATTRIBUTE_LIGHT, .race = RACE_WARRIOR},
        Plain{.code = 990100001, .attribute = ATTRIBUTE_LIGHT, .race = RACE_THUNDER, .level = 5}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kAttacher, kFaceup);
    Card one = board.Place(me, LOCATION_GRAVE, Thunder(990100001));
    board.Place(me, LOCATION_GRAVE, odd);
    // Being mandatory, the trigger goes on the chain even with nothing to return. It then declares
    // an empty group, and the one fitting card stays in the Graveyard.
    board.Destroy(opponent, spell)
        .Forced(spell)
        .Inspect([] { ExpectDeclared(1, CATEGORY_TOHAND, Group(), PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(one.IsLocation(LOCATION_GRAVE));
  }
}

TEST_F(Attacher, FromTheHandItsTriggerStaysSilent) {
  // A pair is waiting in the Graveyard, so the origin of the spell is the only reason why the
  // trigger is not offered: it has to leave the field, not the hand.
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kAttacher);
  Card a1 = board.Place(me, LOCATION_GRAVE, Thunder(990100001));
  board.Place(me, LOCATION_GRAVE, Thunder(990100001));
  board.SendToGrave(me, spell).NeverOffering(spell).Resolve();
  EXPECT_TRUE(a1.IsLocation(LOCATION_GRAVE));
}

// Only the god is offered: the copy of the spell and the unrelated monster are both in the Deck
// but left out.
TEST(LastingSearches, TheSunSearchFindsTheGodOrACardThatNamesItButNotItself) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSunSearch);
  Card copy = board.Place(me, LOCATION_DECK, kSunSearch);
  Card god = board.Place(me, LOCATION_DECK, {.code = CARD_RA, .type = TYPE_EFFECT});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
  board.Activate(spell).Offering({god}).Resolve();
  EXPECT_TRUE(god.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(god, opponent));
  EXPECT_TRUE(copy.IsLocation(LOCATION_DECK));
  // Only one activation of the card a turn.
  Card second = board.Place(me, LOCATION_HAND, kSunSearch);
  // Another target in the Deck, so that the refusal comes from the limit on activations.
  board.Place(me, LOCATION_DECK, {.code = CARD_RA, .type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(second));
}

// A copy of the card is no valid target, so with nothing else in the Deck the activation is
// refused outright.
TEST(LastingSearches, TheSunSearchCannotBeActivatedWithOnlyItsOwnCopiesInTheDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSunSearch);
  board.Place(me, LOCATION_DECK, kSunSearch);
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(LastingSearches, MonstersSpecialSummonedThisTurnCannotAttackExceptTheGod) {
  Board board;
  // The card is put on the field directly, since its lock is meant here and not its search.
  board.Place(me, LOCATION_SZONE, kSunSearch, kFaceup);
  Card god = board.Place(me, LOCATION_HAND, {.code = CARD_RA, .type = TYPE_EFFECT});
  Card other = board.Place(me, LOCATION_HAND);
  Card summoned = board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  // Both monsters arrive in one Special Summon, so they differ only in which card they are. The
  // third was placed and not Special Summoned, and may attack.
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(Group(god).AddCard(other), me); }).Resolve();
  EXPECT_TRUE(board.CanAttack(god));
  EXPECT_FALSE(board.CanAttack(other));
  EXPECT_TRUE(board.CanAttack(summoned));
}

TEST(LastingSearches, TheLockCoversTheOpponentsMonstersToo) {
  // The opponent has to be the turn player, or their monster could not attack anyway.
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, kSunSearch, kFaceup);
  Card theirs = board.Place(opponent, LOCATION_HAND);
  board.SummonByEffect(theirs).Resolve();
  EXPECT_FALSE(board.CanAttack(theirs));
}

// Either the spell itself or the companion from the Deck is sent first, then the god from the
// field. The card not chosen must stay where it was, which the second check covers.
TEST(LastingSearches, TheSunSearchSendsItselfOrTheCompanionAndThenTheGod) {
  for (bool itself : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kSunSearch, kFaceup);
    Card companion = board.Place(me, LOCATION_DECK, {.code = kCompanion, .type = TYPE_EFFECT});
    Card god = board.Place(me, LOCATION_MZONE, {.code = CARD_RA, .type = TYPE_EFFECT});
    board.Activate(spell).Choose({itself ? spell : companion}).Resolve();
    EXPECT_TRUE((itself ? spell : companion).IsLocation(LOCATION_GRAVE));
    EXPECT_FALSE((itself ? companion : spell).IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(god.IsLocation(LOCATION_GRAVE));
    // The limit can be tested only in this round: in the other one the spell is in the Graveyard
    // and could not be used again anyway.
    if (!itself) {
      // Once a turn.
      board.Place(me, LOCATION_DECK, {.code = kCompanion, .type = TYPE_EFFECT});
      board.Place(me, LOCATION_MZONE, {.code = CARD_RA, .type = TYPE_EFFECT});
      EXPECT_FALSE(board.CanActivate(spell));
    }
  }
}

// Each round breaks one condition: mine is face-down, the opponent's is face-up but on the wrong
// side.
TEST(LastingSearches, TheSunSearchNeedsAFaceupGodOfItsController) {
  for (Player side : {me, opponent}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kSunSearch, kFaceup);
    board.Place(side, LOCATION_MZONE, {.code = CARD_RA, .type = TYPE_EFFECT},
                {.position = side == me ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK});
    EXPECT_FALSE(board.CanActivate(spell));
  }
}

// The two sendings do not depend on each other: with the god back in the hand, the spell still
// goes to the Graveyard, and the god is not followed to the hand. No companion is in the Deck, so
// there is nothing to choose.
TEST(LastingSearches, WithTheGodGoneOnlyTheFirstCardIsSent) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSunSearch, kFaceup);
  Card god = board.Place(me, LOCATION_MZONE, {.code = CARD_RA, .type = TYPE_EFFECT});
  board.Activate(spell).Meanwhile([&] { Duel::SendtoHand(god, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(god.IsLocation(LOCATION_HAND));
}

// In the hand the card keeps its own name; it counts as the other one once it is face-up on the
// field.
TEST(LastingSearches, TheSeaNameCountsAsTheSeaOnlyOnTheField) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSeaName);
  EXPECT_FALSE(spell.IsCode(CARD_UMI));
  board.Activate(spell).Resolve();
  EXPECT_TRUE(spell.IsCode(CARD_UMI));
}

TEST(LastingSearches, TheSeaNamePlacesTheSeaOrTheCityFromTheDeckOncePerTurn) {
  for (Passcode code : {CARD_UMI, CARD_ATLANTIS_CITY_OF_THE_SEA_DRAGON}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kSeaName, kFaceup);
    Card field = board.Place(me, LOCATION_DECK, {.code = code, .type = TYPE_SPELL | TYPE_FIELD});
    // A second copy stays in the Deck, so the refusal at the end comes from the limit and not from
    // a missing target.
    board.Place(me, LOCATION_DECK, {.code = code, .type = TYPE_SPELL | TYPE_FIELD});
    board.Activate(spell).Choose({field}).Resolve();
    EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
    EXPECT_TRUE(field.IsFaceup());
    EXPECT_FALSE(board.CanActivate(spell));
  }
}

// Being a Field Spell is not enough: the search goes by name.
TEST(LastingSearches, TheSeaNameFindsNoOtherFieldSpell) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSeaName, kFaceup);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_FIELD});
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(LastingSearches, TheSeaNameSearchesALevelSevenSeaSerpentWhenSentToTheGraveyardFromAnywhere) {
  Board board;
  Card first = board.Place(me, LOCATION_DECK, kSeaName);
  Card second = board.Place(me, LOCATION_HAND, kSeaName);
  Card serpent = board.Place(me, LOCATION_DECK, {.race = RACE_SEASERPENT, .level = 7});
  // One near miss has the right race but Level 6, the next has Level 7 but the wrong race. Neither
  // may be among the cards offered.
  board.Place(me, LOCATION_DECK, {.race = RACE_SEASERPENT, .level = 6});
  board.Place(me, LOCATION_DECK, {.race = RACE_AQUA, .level = 7});
  board.SendToGrave(me, first).Trigger(first).Offering({serpent}).Resolve();
  EXPECT_TRUE(serpent.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(serpent, opponent));
  // A new target for the second copy, which is discarded from the hand in the same turn. Its
  // trigger must stay silent, so the limit is shared by all copies and not kept for each card.
  board.Place(me, LOCATION_DECK, {.race = RACE_SEASERPENT, .level = 7});
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(second, REASON_DISCARD | REASON_EFFECT); })
      .NeverOffering(second)
      .Resolve();
}

// The search is optional, and declining it leaves the Deck untouched.
TEST(LastingSearches, TheSeaNamesSearchMayBeDeclined) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSeaName, kFaceup);
  Card serpent = board.Place(me, LOCATION_DECK, {.race = RACE_SEASERPENT, .level = 7});
  board.Destroy(opponent, spell).Decline(spell).Resolve();
  EXPECT_TRUE(serpent.IsLocation(LOCATION_DECK));
}

// The monster is the only card that can pay the discard, as the Spell in the hand does not count.
// The named Trap is taken from the Graveyard although the Deck holds one too, so the player picks
// the place.
TEST(LastingSearches, TheFinderDiscardsAMonsterInItsOwnMainPhaseForTheNamedTrap) {
  Board board;
  Card finder = board.Place(me, LOCATION_SZONE, kNamedFinder, kFaceup);
  Card monster = board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card named = board.Place(me, LOCATION_GRAVE, kNamed);
  board.Place(me, LOCATION_DECK, kNamed);
  board.Activate(finder).Choose({named}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(named.IsLocation(LOCATION_HAND));
  // Restores the cost, and the Deck still holds a named Trap, so only the limit per turn can
  // refuse the second use.
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(finder));
}

TEST(LastingSearches, TheFinderLooksInTheDeckAndGraveyardButNotTheHand) {
  for (auto [from, offered] :
       {std::pair(LOCATION_DECK, true), {LOCATION_GRAVE, true}, {LOCATION_HAND, false}}) {
    Board board;
    Card finder = board.Place(me, LOCATION_SZONE, kNamedFinder, kFaceup);
    // Pays the discard in every case, so the result depends only on where the named Trap lies.
    board.Place(me, LOCATION_HAND);
    board.Place(me, from, kNamed);
    EXPECT_EQ(board.CanActivate(finder), offered) << from;
  }
}

TEST(LastingSearches, TheFinderNeedsAMonsterToDiscardAndItsOwnMainPhase) {
  {
    // The hand holds a Spell and no monster, so the cost cannot be paid.
    Board board;
    Card finder = board.Place(me, LOCATION_SZONE, kNamedFinder, kFaceup);
    board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    board.Place(me, LOCATION_DECK, kNamed);
    EXPECT_FALSE(board.CanActivate(finder));
  }
  {
    // Cost and target are both there, but it is the opponent's turn.
    Board board({.turn_player = opponent});
    Card finder = board.Place(me, LOCATION_SZONE, kNamedFinder, kFaceup);
    board.Place(me, LOCATION_HAND);
    board.Place(me, LOCATION_DECK, kNamed);
    EXPECT_FALSE(board.CanActivate(finder));
  }
}

TEST(LastingSearches, DestroyedSetByTheOpponentsEffectTheFinderSetsItselfWithTheNamedTrap) {
  Board board;
  // Placed without kFaceup, and so Set, which the effect requires.
  Card finder = board.Place(me, LOCATION_SZONE, kNamedFinder);
  Card named = board.Place(me, LOCATION_DECK, kNamed);
  Card other = board.Place(me, LOCATION_GRAVE, kNamed);
  board.Destroy(opponent, finder).By(me).Trigger(finder).Choose(named).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(finder.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(named.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(finder.IsFacedown());
  EXPECT_TRUE(finder.IsControler(me));
  EXPECT_TRUE(named.IsControler(me));
  // Both cards can be used in the turn they were Set: the named Trap carries an effect for it, and
  // the finder is asked through CanActivate.
  EXPECT_TRUE(named.IsHasEffect(EFFECT_TRAP_ACT_IN_SET_TURN));
  EXPECT_TRUE(board.CanActivate(finder));
}

// Each way fails one condition. Face-up, it is destroyed by the opponent but was not Set; by my
// own effect, the wrong player destroys it; sent away, it reaches the Graveyard without being
// destroyed. The finder then stays in the Graveyard and the named Trap in the Deck.
TEST(LastingSearches, TheFinderSetsNothingUnlessSetAndDestroyedByTheOpponentsEffect) {
  // This kFaceup hides the constant of the same name inside the test, which is why the positions
  // are written out below.
  enum Way { kFaceup, kOwnEffect, kSentAway };
  for (Way way : {kFaceup, kOwnEffect, kSentAway}) {
    Board board;
    Card finder = board.Place(me, LOCATION_SZONE, kNamedFinder,
                              {.position = way == kFaceup ? POS_FACEUP : POS_FACEDOWN});
    Card named = board.Place(me, LOCATION_DECK, kNamed);
    if (way == kSentAway) {
      board.SendToGrave(opponent, finder).Resolve();
    } else {
      board.Destroy(way == kOwnEffect ? me : opponent, finder).Resolve();
    }
    EXPECT_TRUE(finder.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(named.IsLocation(LOCATION_DECK));
  }
}

// Two zones are needed, one for the finder and one for the named Trap. They are free at the
// activation, but four Spells then take all but one of the five, so neither card is Set, not even
// the one that would fit.
TEST(LastingSearches, TheFinderSetsNothingWithoutTwoFreeZonesAtResolution) {
  Board board;
  Card finder = board.Place(me, LOCATION_SZONE, kNamedFinder);
  Card named = board.Place(me, LOCATION_DECK, kNamed);
  board.Destroy(opponent, finder)
      .By(me)
      .Trigger(finder)
      .Meanwhile([&] { board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL}); })
      .Resolve();
  EXPECT_TRUE(finder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(named.IsLocation(LOCATION_DECK));
}

// Handed to RespondWhen, so that the vault is used once the new turn has reached its Standby Phase
// and not in a phase before it.
bool InStandby() { return Duel::GetCurrentPhase() == PHASE_STANDBY; }

// What the searches and the Set choose at resolution is declared for their player: here the
// opponent, who uses them.
TEST(LastingSearches, TheChosenCardsAreDeclaredForTheirPlayer) {
  {
    // All four blocks let the opponent use the card, so a declaration that names player me by
    // mistake fails here.
    Board board;
    Card sea = board.Place(opponent, LOCATION_DECK, kSeaName);
    board.Place(opponent, LOCATION_DECK, {.race = RACE_SEASERPENT, .level = 7});
    board.SendToGrave(opponent, sea)
        .Trigger(sea)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, opponent, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kSunSearch);
    board.Place(opponent, LOCATION_DECK, {.code = CARD_RA, .type = TYPE_EFFECT});
    board.Activate(spell)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, opponent, LOCATION_DECK); })
        .Resolve();
  }
  {
    // The declaration has to name both places the Trap can come from, although it lies only in the
    // Graveyard here.
    Board board({.turn_player = opponent});
    Card finder = board.Place(opponent, LOCATION_SZONE, kNamedFinder, kFaceup);
    board.Place(opponent, LOCATION_HAND);
    board.Place(opponent, LOCATION_GRAVE, kNamed);
    board.Activate(finder)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, opponent, LOCATION_DECK | LOCATION_GRAVE);
        })
        .Resolve();
  }
  {
    Board board;
    Card vault = board.Place(opponent, LOCATION_SZONE, kTrapVault, kFaceup);
    Group traps;
    // Runs from 990200001 to 990200005, five different names, which is just what the vault asks
    // for.
    for (Passcode code = 990200001; code < 990200006; ++code) {
      traps.AddCard(board.Place(opponent, LOCATION_DECK,
                                {.code = code, .type = TYPE_TRAP | TYPE_CONTINUOUS}));
    }
    // The opponent draws before the Standby Phase. With nothing but the five Traps in the Deck,
    // the draw would take one of them and leave too few names.
    board.Place(opponent, LOCATION_DECK);  // the card drawn
    board.EndTurn()
        .RespondWhen(InStandby, vault)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SET, 1, opponent, LOCATION_DECK); })
        .Choose(traps)
        .Resolve();
  }
}

// Traps of one name lie next to each other in the returned group: copy i of name n is at n *
// copies + i. Names are counted from the same first passcode on every call, so a second call adds
// more copies of the first names and no new ones.
Group StockTraps(Board& board, int names, int copies = 1) {
  Group traps;
  for (int n = 0; n < names; ++n) {
    for (int i = 0; i < copies; ++i) {
      traps.AddCard(board.Place(
          me, LOCATION_DECK,
          {.code = static_cast<Passcode>(990200001 + n), .type = TYPE_TRAP | TYPE_CONTINUOUS}));
    }
  }
  return traps;
}

TEST(LastingSearches, TheVaultRevealsFiveNamesInAStandbyPhaseAndOneIsSetAtRandom) {
  Board board;
  Card vault = board.Place(me, LOCATION_SZONE, kTrapVault, kFaceup);
  Group traps = StockTraps(board, 5);
  // The vault is refused outside the Standby Phase even though its five names are in the Deck.
  EXPECT_FALSE(board.CanActivate(vault));
  board.EndTurn().RespondWhen(InStandby, vault).Choose(traps).Resolve();
  // Which Trap is Set is random, so the test counts instead of naming one: all five are shown to
  // the opponent, and exactly one lies Set on my side.
  int set = 0;
  for (Card trap : traps) {
    EXPECT_TRUE(board.WasShown(trap, opponent));
    if (trap.IsLocation(LOCATION_SZONE)) {
      ++set;
      EXPECT_TRUE(trap.IsFacedown() && trap.IsControler(me));
    }
  }
  EXPECT_EQ(set, 1);
}

// The large pool: a Deck of forty Continuous Traps of five names, eight of each; it reveals one of
// each name.
TEST(LastingSearches, TheVaultRevealsFiveNamesFromADeckOfFortyTraps) {
  Board board;
  Card vault = board.Place(me, LOCATION_SZONE, kTrapVault, kFaceup);
  Group traps = StockTraps(board, 5, 8), five;
  // Takes one copy from each block of eight, at a different place in each: the indexes are 0, 11,
  // 22, 25 and 36.
  for (int n = 0; n < 5; ++n) five.AddCard(traps[n * 8 + (n * 3) % 8]);
  board.EndTurn().RespondWhen(InStandby, vault).Choose(five).Resolve();
  int set = 0;
  for (Card trap : traps) {
    // Shown exactly if chosen: another copy with the same name must not be revealed in its place.
    EXPECT_EQ(board.WasShown(trap, opponent), five.IsContains(trap));
    if (trap.IsLocation(LOCATION_SZONE)) {
      ++set;
      EXPECT_TRUE(five.IsContains(trap) && trap.IsFacedown());
    }
  }
  EXPECT_EQ(set, 1);
}

TEST(LastingSearches, TheVaultIsUsedOnceATurnByName) {
  Board board;
  Card vault = board.Place(me, LOCATION_SZONE, kTrapVault, kFaceup);
  Card copy = board.Place(me, LOCATION_SZONE, kTrapVault, kFaceup);
  // Ten names, of which the first five are revealed. The remaining five would be enough for
  // another use, so the copy's refusal comes from the limit by name.
  Group traps = StockTraps(board, 10), five;
  for (int i = 0; i < 5; ++i) five.AddCard(traps[i]);
  board.EndTurn()
      .RespondWhen(InStandby, vault)
      .Choose(five)
      .NoLongerOffering(vault)
      .NoLongerOffering(copy)  // though five other names are left
      .Resolve();
}

TEST(LastingSearches, TheVaultNeedsFiveDifferentNames) {
  Board board;
  Card vault = board.Place(me, LOCATION_SZONE, kTrapVault, kFaceup);
  StockTraps(board, 4);
  // Adds copies of the first two names again. The Deck now has six Continuous Traps but still four
  // names.
  StockTraps(board, 2, 1);
  // A fifth name, but not a Continuous Trap, so it does not help.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  board.EndTurn().NeverOffering(vault).Resolve();
}

// The vault, two Spells and the two Traps Set below fill all five zones. With one Spell only four
// are taken, and neither benefit applies.
TEST(LastingSearches, WithAllItsZonesFilledTheVaultHalvesBattleDamageAndLetsOneTrapGoAtOnce) {
  for (bool filled : {true, false}) {
    Board board;
    board.Place(me, LOCATION_SZONE, kTrapVault, kFaceup);
    board.Fill(me, LOCATION_SZONE, filled ? 2 : 1, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
               {.position = POS_FACEUP});
    // The first stays on the field once activated, so that the zones stay filled.
    Card first = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
    Card second = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
    for (Card trap : {first, second}) {
      // The empty operation gives each Trap an activation to test, without any effect that could
      // change the field.
      Activation(trap).SetOperation([](const Call&) {}).Register();
      board.Set(trap).Resolve();
    }
    board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 1000})).Resolve();
    // A direct attack of 1000 does 500 with the zones filled and 1000 without: 8000 becomes 7500
    // or 7000.
    EXPECT_EQ(Duel::GetLP(opponent), filled ? 7500 : 7000);
    // The Trap was Set this turn, so it can be activated only with the vault's help. After one
    // such use the second is refused, although the zones are still full.
    EXPECT_EQ(board.CanActivate(first), filled);
    if (filled) {
      board.Activate(first).Resolve();
      EXPECT_TRUE(first.IsLocation(LOCATION_SZONE));
      EXPECT_FALSE(board.CanActivate(second));
    }
  }
}

// Counts the player's own hand only; LOCATION_NONE leaves out the other side.
int HandOf(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_HAND, LOCATION_NONE); }

TEST(LastingSearches, TheArmoryReplacesTheWholeNormalDrawWithOneEquipCard) {
  Board board({.turn_player = opponent});
  Card armory = board.Place(me, LOCATION_SZONE, kArmory, kFaceup);
  // Raises the normal draw to two cards, to show that the armory gives up the whole draw: the hand
  // grows by 1 and not by 2.
  board.Affect(me, EFFECT_DRAW_COUNT, [](Effect) { return 2; });
  Card equip = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_EQUIP});
  int hand = HandOf(me);
  board.EndTurn().Trigger(armory).Choose(equip).Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_HAND));
  EXPECT_EQ(HandOf(me), hand + 1);
  // The state shared by effects that replace the draw: max holds the size of the normal draw, here
  // 2, and count the one replacement made.
  const DrawReplacements& tally = Duel::State<DrawReplacements>();
  EXPECT_EQ(tally.count, 1);
  EXPECT_EQ(tally.max, 2);
}

TEST(LastingSearches, OneArmoryByNameReplacesTheDraw) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_SZONE, kArmory, kFaceup);
  Card second = board.Place(me, LOCATION_SZONE, kArmory, kFaceup);
  // Two targets, so that one is left after the first armory has resolved. The second is still not
  // offered, as the limit goes by name.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.EndTurn().Trigger(first).ChooseAny().NoLongerOffering(second).Resolve();
}

TEST(LastingSearches, TheArmoryWaitsForANormalDrawOfItsPlayer) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, kArmory, kFaceup);
  Card equip = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_EQUIP});
  // With a normal draw of 0 there is nothing to give up, so the armory stays silent although an
  // Equip Spell is waiting.
  board.Affect(me, EFFECT_DRAW_COUNT, 0);
  board.EndTurn().Resolve();  // not offered
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
}

TEST(LastingSearches, TheArmoryMayBeDeclinedAndWorksOnlyInItsControllersDrawPhase) {
  Board board({.turn_player = opponent});
  Card armory = board.Place(me, LOCATION_SZONE, kArmory, kFaceup);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_EQUIP});
  // The opponent's Deck has a target too. In their Draw Phase the armory is still not offered,
  // since it works only for its controller's own draw.
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_EQUIP});
  int hand = HandOf(me);
  board.EndTurn().Decline(armory).Resolve();
  EXPECT_EQ(HandOf(me), hand + 1);  // the normal draw
  board.EndTurn().NeverOffering(armory).Resolve();
}

TEST(LastingSearches, TheArmoryGoneBeforeItResolvesLeavesTheNormalDraw) {
  Board board({.turn_player = opponent});
  Card armory = board.Place(me, LOCATION_SZONE, kArmory, kFaceup);
  Card equip = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_EQUIP});
  int hand = HandOf(me);
  board.EndTurn()
      .Trigger(armory)
      .Meanwhile([armory] { Duel::Destroy(armory, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(HandOf(me), hand + 1);
}

TEST(LastingSearches, TheArmoryReturnsAGeminiOrFireWarriorToDrawWhileAnEquipSpellIsFaceup) {
  struct Case {
    Plain plain;
    bool offered;
  };
  // A Gemini monster fits whatever its attribute and race; otherwise FIRE and Warrior are both
  // needed, and the last two cases each miss one.
  for (const Case& c : {Case{{.type = TYPE_EFFECT | TYPE_GEMINI}, true},
                        Case{{.attribute = ATTRIBUTE_FIRE, .race = RACE_WARRIOR}, true},
                        Case{{.attribute = ATTRIBUTE_FIRE, .race = RACE_SPELLCASTER}, false},
                        Case{{.attribute = ATTRIBUTE_WATER, .race = RACE_WARRIOR}, false}}) {
    Board board;
    Card armory = board.Place(me, LOCATION_SZONE, kArmory, kFaceup);
    board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, kFaceup);
    Card returned = board.Place(me, LOCATION_GRAVE, c.plain);
    EXPECT_EQ(board.CanActivate(armory), c.offered);
    if (!c.offered) continue;
    int hand = HandOf(me);
    board.Activate(armory).Resolve();
    EXPECT_TRUE(returned.IsLocation(LOCATION_DECK));
    // Sequence 0 is the bottom of the Deck, so the draw that follows takes another card and the
    // returned one stays there.
    EXPECT_EQ(returned.GetSequence(), 0);
    EXPECT_EQ(HandOf(me), hand + 1);
    // A new target, so the armory is refused because it was used this turn.
    board.Place(me, LOCATION_GRAVE, c.plain);
    EXPECT_FALSE(board.CanActivate(armory));
  }
}

TEST(LastingSearches, TheArmoryDrawsNothingWithoutAFaceupEquipSpellOrOnceGone) {
  {
    Board board;
    Card armory = board.Place(me, LOCATION_SZONE, kArmory, kFaceup);
    // Neither Equip Spell counts: mine is face-down, and the face-up one belongs to the opponent.
    board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, {.position = POS_FACEDOWN});
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, kFaceup);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_GEMINI});
    EXPECT_FALSE(board.CanActivate(armory));
  }
  {
    Board board;
    Card armory = board.Place(me, LOCATION_SZONE, kArmory, kFaceup);
    board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, kFaceup);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_GEMINI});
    int hand = HandOf(me);
    // Destroyed before it resolves, the armory draws nothing and the hand keeps its size.
    board.Activate(armory).Meanwhile([&] { Duel::Destroy(armory, REASON_EFFECT); }).Resolve();
    EXPECT_EQ(HandOf(me), hand);
  }
}

}  // namespace
