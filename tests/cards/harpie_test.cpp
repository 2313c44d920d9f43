/*
 * Plays out a Harpie Spell, a pet monster and a ritual monster on a simulated Board and checks
 * where the cards end up. A test places cards, starts an action, scripts the answers to its
 * prompts in the order they come, and calls Resolve before it reads any state. Cases that must not
 * share once-per-turn use or leftover cards get a Board of their own. The last test looks at what
 * an effect declares while it waits to resolve, not at its outcome.
 */
#include "board.h"

namespace {

constexpr Passcode kRitual = 12206212, kSpell = 19337371, kPet = 27927359, kSearched = 90219263;

TEST(Harpie, TheSpellAddsTheNamedMonsterFromTheDeckOrGraveyard) {
  for (Location place : {LOCATION_DECK, LOCATION_GRAVE}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    Card searched = board.Place(me, place, kSearched);
    // A decoy: it belongs to the archetype but lacks the searched code, so the search must not
    // settle for it.
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_HARPIE}});
    board.Activate(spell).Resolve();
    EXPECT_TRUE(searched.IsLocation(LOCATION_HAND)) << place;
    EXPECT_TRUE(board.WasShown(searched, opponent));
    // A new target is supplied first, so the refusal below comes from the copy already activated
    // this turn and not from an empty search.
    board.Place(me, place, kSearched);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSpell)));
  }
}

// Sent from the hand in a turn in which no copy was activated, it searches at the End Phase: up to
// three Harpie cards, no two of a name.
TEST(Harpie, TheSpellDiscardedSearchesThreeHarpiesWithDifferentNamesAtTheEndPhase) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card first = board.Place(me, LOCATION_DECK, {.setcodes = {SET_HARPIE}});
  // Shares its code with the card above. Four Harpie cards thus carry three names, and one of this
  // pair has to stay behind.
  Card twin = board.Place(me, LOCATION_DECK, {.code = first.GetCode(), .setcodes = {SET_HARPIE}});
  // A Trap, to show that the End Phase search is not limited to monsters.
  Card second = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_HARPIE}});
  Card third = board.Place(me, LOCATION_DECK, kSearched);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(spell, REASON_EFFECT | REASON_DISCARD); })
      .Resolve();
  board.EndTurn().Choose({first, second, third}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND) &&
              third.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(twin.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.WasShown(second, opponent));
}

TEST(Harpie, TheSpellDoesNotSearchAtTheEndPhaseAfterAnActivationOrFromTheDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card harpie = board.Place(me, LOCATION_DECK, {.setcodes = {SET_HARPIE}});
  // Gives the activation something to fetch from the Graveyard, so the deck's Harpie card can move
  // only through the End Phase search.
  board.Place(me, LOCATION_GRAVE, kSearched);
  board.Activate(spell).Resolve();
  // The End Phase check proves something only if the Spell really lies in the Graveyard by then.
  ASSERT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(harpie.IsLocation(LOCATION_DECK));

  // Here no copy was activated, so the missing search is due to the Spell coming from the deck and
  // not the hand.
  Board milled;
  Card other = milled.Place(me, LOCATION_DECK, kSpell);
  Card kept = milled.Place(me, LOCATION_DECK, {.setcodes = {SET_HARPIE}});
  milled.SendToGrave(me, other).Resolve();
  milled.EndTurn().Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
}

TEST(Harpie, ThePetNegatesTheFlipMonstersItDestroysByBattle) {
  // Row one is a Flip monster that falls, row two falls but is no Flip monster, and row three is a
  // Flip monster whose 3000 defense lets it survive. Only the first ends up negated.
  for (auto [type, defense, negated] : {std::tuple(TYPE_EFFECT | TYPE_FLIP, 100, true),
                                        {TYPE_EFFECT, 100, false},
                                        {TYPE_EFFECT | TYPE_FLIP, 3000, false}}) {
    Board board;
    Card pet = board.Place(me, LOCATION_MZONE, kPet);
    Card flip = board.Place(opponent, LOCATION_MZONE, {.type = type, .defense = defense},
                            {.position = POS_FACEUP_DEFENSE});
    board.Attack(pet, flip).Resolve();
    EXPECT_EQ(flip.IsDisabled(), negated) << defense;
    EXPECT_EQ(flip.IsLocation(LOCATION_GRAVE), defense < 3000);
  }
}

// Until it has been properly summoned, only a summon that ignores the revive limit brings it out.
TEST(Harpie, TheRitualMonsterMustBeProperlySummonedFirst) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, kRitual);
  board.SummonByEffect(monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  board.SummonByEffect(monster, {.ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

// Both searches are declared for no player: here the Spell is the opponent's.
TEST(Harpie, TheSpellsSearchesAreDeclaredForNoPlayer) {
  {
    // The opponent is player 1, so a declaration that wrongly named the Spell's controller would
    // differ from PLAYER_0. With me as the controller the two could not be told apart.
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
    board.Place(opponent, LOCATION_DECK, kSearched);
    board.Activate(spell)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
        })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
    board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_HARPIE}});
    board
        .Do(opponent,
            [&](const Call&) { Duel::SendtoGrave(spell, REASON_EFFECT | REASON_DISCARD); })
        .Resolve();
    board.EndTurn()
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
}

}  // namespace
