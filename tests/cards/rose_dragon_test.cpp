/*
 * Plays out the effects of three cards, known here by passcode, on a simulated duel and checks
 * what is offered, declared and moved. A test places cards through Board, then chains a summon or
 * activation with the answers expected along the way; Resolve closes that chain, and the location
 * checks afterwards read the same Card handles. Cards that must be refused are placed beside the
 * valid ones, so an offer that is too wide shows up as well. Cases get a fresh Board unless a
 * once-per-turn limit has to carry over from one use to the next.
 */
#include "board.h"

namespace {

constexpr Passcode kSprout = 12213463, kBud = 26118970, kGardener = 29107423;
constexpr Passcode kSearchedMonster = 17720747, kOtherRose = 40139997, kBudSearch = 53503015;

// Has the set code but no passcode of its own, so it qualifies by set code while sharing no name
// with the Sprout or the Bud.
const Plain kRoseDragon = {.type = TYPE_EFFECT, .setcodes = {SET_ROSE_DRAGON}, .race = RACE_DRAGON};

// The summoning procedure is registered here, so callers must not add it again to the card they
// get back.
Card SynchroInExtra(Board& board, Passcode code) {
  Card synchro = board.Place(me, LOCATION_EXTRA, code);
  Synchro::AddProcedure(synchro);
  return synchro;
}

TEST(RoseDragon, TheSproutSummonsItselfBesideAPlantOrDragonTuner) {
  struct Case {
    Plain monster;
    Player side;
    bool allowed;
  };
  const CardType tuner = TYPE_EFFECT | TYPE_TUNER;
  // Each refused row breaks a single condition: the race, the Tuner type, or the side of the
  // field. A Plant Tuner that belongs to the opponent does not count.
  for (auto [monster, side, allowed] : {Case{{.type = tuner, .race = RACE_PLANT}, me, true},
                                        {{.type = tuner, .race = RACE_DRAGON}, me, true},
                                        {{.type = tuner, .race = RACE_WARRIOR}, me, false},
                                        {{.type = TYPE_EFFECT, .race = RACE_DRAGON}, me, false},
                                        {{.type = tuner, .race = RACE_PLANT}, opponent, false}}) {
    Board board;
    board.Place(side, LOCATION_MZONE, monster);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kSprout), 0), allowed);
  }
  Board board;
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_PLANT});
  Card sprout = board.Place(me, LOCATION_HAND, kSprout);
  // The Plant Tuner stays on the field after the first Sprout arrives, so the copy's refusal comes
  // from the limit on the name and not from a missing condition.
  Card copy = board.Place(me, LOCATION_HAND, kSprout);
  board.Activate(sprout, 0).Resolve();
  EXPECT_TRUE(sprout.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(copy, 0));
}

TEST(RoseDragon, TheSproutsNormalSummonCallsARoseDragonOfAnotherName) {
  Board board;
  Card sprout = board.Place(me, LOCATION_HAND, kSprout);
  Card grave = board.Place(me, LOCATION_GRAVE, kRoseDragon);
  Card hand = board.Place(me, LOCATION_HAND, kRoseDragon);
  // Neither this Sprout, which has the same name, nor the Rose Dragon in the Deck appears in the
  // expected offer: only the hand and the Graveyard are searched.
  board.Place(me, LOCATION_GRAVE, kSprout);
  board.Place(me, LOCATION_DECK, kRoseDragon);
  board.Summon(sprout).Trigger(sprout).Offering({grave, hand}).Choose({grave}).Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_MZONE));
}

TEST(RoseDragon, TheSproutAsSynchroMaterialSendsALevel4OrHigherPlant) {
  Board board;
  Card sprout = board.Place(me, LOCATION_MZONE, kSprout);
  Card four = board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 4});
  // These two fail one test each: a Plant one Level too low, and a Dragon whose Level would be
  // high enough.
  board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 3});
  board.Place(me, LOCATION_DECK, {.race = RACE_DRAGON, .level = 6});
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 7});
  Synchro::AddProcedure(synchro);
  board.SpecialSummon(synchro)
      .Choose({sprout, board.Place(me, LOCATION_MZONE)})
      .Trigger(sprout)
      .Offering({four})
      .Choose({four})
      .Resolve();
  EXPECT_TRUE(four.IsLocation(LOCATION_GRAVE));
  // Once per turn by name: a second copy used the same way sends nothing.
  Card copy = board.Place(me, LOCATION_MZONE, kSprout);
  // Leaves a valid Plant in the Deck, so the missing offer below can only be due to the limit.
  board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 5});
  Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 7});
  Synchro::AddProcedure(other);
  board.SpecialSummon(other)
      .Choose({copy, board.Place(me, LOCATION_MZONE)})
      .NeverOffering(copy)
      .Resolve();
}

TEST(RoseDragon, TheBudSearchesOnlyForABlackRoseOrAPlantSynchro) {
  struct Case {
    Passcode synchro;
    Race race;
    bool offered;
  };
  // A code of 0 stands for a plain Synchro Monster whose race decides the outcome. The first row
  // is a Dragon like the last, which shows that the name alone is enough; its race is used only in
  // the failure message.
  for (auto [code, race, offered] : {Case{CARD_BLACK_ROSE_DRAGON, RACE_DRAGON, true},
                                     {0, RACE_PLANT, true},
                                     {0, RACE_DRAGON, false}}) {
    Board board;
    Card bud = board.Place(me, LOCATION_MZONE, kBud);
    Card synchro =
        code ? SynchroInExtra(board, code)
             : board.Place(me, LOCATION_EXTRA,
                           {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = race, .level = 7});
    // SynchroInExtra has already done this for a card with a passcode.
    if (!code) Synchro::AddProcedure(synchro);
    Card called = board.Place(me, LOCATION_DECK, kRoseDragon);
    board.Place(me, LOCATION_DECK, kBud);
    Card searched = board.Place(me, LOCATION_DECK, kBudSearch);
    board.Place(me, LOCATION_DECK, 99092624);
    // The Level 5 partner leaves 2 for the Bud in a Level 7 Synchro Summon. The summon by the
    // Bud's effect is declared in every row, while the search is declared as a mere possibility
    // and only when the Synchro Monster qualifies. The second Bud in the Deck is not among the
    // offered cards, because it shares the name.
    Play play =
        board.SpecialSummon(synchro)
            .Choose({bud, board.Place(me, LOCATION_MZONE, {.level = 5})})
            .Trigger(bud)
            .Inspect([offered = offered] {
              ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_HAND | LOCATION_DECK);
              if (offered) {
                ExpectPossiblyDeclaredFrom(1, CATEGORY_TOHAND, 1, me, LOCATION_DECK);
              }
            })
            .Offering({called})
            .Choose({called});
    (offered ? play.Yes().Choose({searched}) : play).Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
    // The search card is in the Deck in every row, so in the last row it must stay there although
    // the Bud's summon went through.
    EXPECT_EQ(searched.IsLocation(LOCATION_HAND), offered) << race;
  }
}

// Under rules where a card's own trigger goes with it, the Synchro Monster's own trigger banishes
// the Bud first as its cost, which makes the Bud forget what it was material for: the search is
// offered all the same, for the summon that its event tells of.
TEST(RoseDragon, TheBudBanishedBeforeItsWindowStillSearchesForAPlantSynchro) {
  Board board({.mode = DUEL_MODE_MR4});
  Card bud = board.Place(me, LOCATION_MZONE, kBud);
  Card synchro = board.Place(me, LOCATION_EXTRA,
                             {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_PLANT, .level = 7});
  Synchro::AddProcedure(synchro);
  // The operation is empty because only the cost matters: it takes the Bud out of the Graveyard,
  // where it went as material.
  OptionalTrigger(synchro, EVENT_SPSUMMON_SUCCESS)
      .SetCost(Cost::Banish(Yours(LOCATION_GRAVE, [](Card c) { return c.IsCode(kBud); })))
      .SetOperation({})
      .Register();
  Card called = board.Place(me, LOCATION_DECK, kRoseDragon);
  Card searched = board.Place(me, LOCATION_DECK, kBudSearch);
  // The order of the two triggers is the point. The Synchro Monster's comes first, so its cost is
  // paid before the Bud's own trigger is taken up.
  board.SpecialSummon(synchro)
      .Choose({bud, board.Place(me, LOCATION_MZONE, {.level = 5})})
      .Trigger(synchro)
      .Trigger(bud)
      .Choose({called})
      .Yes()
      .Choose({searched})
      .Resolve();
  // Checks the premise before the results: unless the Bud was banished and lost its reason card,
  // the expectations below would pass without testing this case.
  ASSERT_TRUE(bud.IsLocation(LOCATION_REMOVED) && !bud.GetReasonCard());
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
}

TEST(RoseDragon, TheBudIsOncePerTurnByName) {
  Board board;
  // Both passes share one Board and one turn. The second brings a new Bud, Synchro Monster and
  // Rose Dragon, so nothing but the name limit can hold the trigger back.
  for (int use : {0, 1}) {
    Card bud = board.Place(me, LOCATION_MZONE, kBud);
    Card synchro =
        board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 7});
    Synchro::AddProcedure(synchro);
    board.Place(me, LOCATION_DECK, kRoseDragon);
    Play play =
        board.SpecialSummon(synchro).Choose({bud, board.Place(me, LOCATION_MZONE, {.level = 5})});
    (use == 0 ? play.Trigger(bud) : play.NeverOffering(bud)).Resolve();
  }
}

TEST(RoseDragon, TheGardenerFetchesItsMonsterStacksAPlantAndMayNormalSummon) {
  for (bool summon : {true, false}) {
    Board board;
    Card gardener = board.Place(me, LOCATION_MZONE, kGardener);
    Card searched = board.Place(me, LOCATION_DECK, kSearchedMonster);
    Card plant = board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 3});
    // One Level too high to be stacked, so the offer below names only the Level 3 Plant.
    board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 4});
    Play play = board.Activate(gardener, 0).Choose({searched}).Offering({plant}).Choose({plant});
    (summon ? play.Yes().Forced(searched) : play.No()).Resolve();
    EXPECT_TRUE(gardener.IsLocation(LOCATION_GRAVE));
    // The summoned monster draws the stacked Plant.
    if (summon) {
      EXPECT_TRUE(plant.IsLocation(LOCATION_HAND));
    } else {
      // With no summon there is no draw, and the Plant can still be seen on top of the Deck.
      EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), plant);
    }
    EXPECT_TRUE(searched.IsLocation(summon ? LOCATION_MZONE : LOCATION_HAND));
  }
  // Not offered while the Deck holds no Plant of Level 3 or lower.
  Board board;
  Card gardener = board.Place(me, LOCATION_MZONE, kGardener);
  board.Place(me, LOCATION_DECK, kSearchedMonster);
  board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 4});
  EXPECT_FALSE(board.CanActivate(gardener, 0));
}

// Played by the opponent: each effect declares that player's places; the search shows the card,
// and only one copy may search in a turn.
TEST(RoseDragon, TheGardenersEffectsDeclareItsPlayersPlacesAndTheSearchIsOncePerTurn) {
  Board board({.turn_player = opponent});
  Card gardener = board.Place(opponent, LOCATION_MZONE, kGardener);
  Card second = board.Place(opponent, LOCATION_MZONE, kGardener);
  Card searched = board.Place(opponent, LOCATION_DECK, kSearchedMonster);
  // This second copy, like the Level 2 Plant below, keeps the effect's needs met after the first
  // search, so the other Gardener is refused for the limit alone.
  board.Place(opponent, LOCATION_DECK, kSearchedMonster);
  Card plant = board.Place(opponent, LOCATION_DECK, {.race = RACE_PLANT, .level = 3});
  board.Place(opponent, LOCATION_DECK, {.race = RACE_PLANT, .level = 2});
  board.Activate(gardener, 0)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, opponent, LOCATION_DECK);
        ExpectPossiblyDeclaredFrom(1, CATEGORY_SUMMON, 1, opponent, LOCATION_HAND);
      })
      .Choose({searched})
      .Choose({plant})
      .No()
      .Resolve();
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
  // The player who did not search must have seen the card.
  EXPECT_TRUE(board.WasShown(searched, me));
  EXPECT_FALSE(board.CanActivate(second, 0));
  Card rose = board.Place(opponent, LOCATION_GRAVE, CARD_BLACK_ROSE_DRAGON);
  board.Place(opponent, LOCATION_REMOVED, kOtherRose);
  // The first effect put this Gardener in the Graveyard, from where its second effect is used.
  // Having searched this turn does not block it.
  board.Activate(gardener, 1)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOEXTRA, 1, opponent, LOCATION_GRAVE | LOCATION_REMOVED);
      })
      .Choose({rose})
      .Resolve();
  EXPECT_TRUE(rose.IsLocation(LOCATION_EXTRA));
}

TEST(RoseDragon, TheGardenerReturnsAFaceUpBlackRoseFromGraveyardOrBanishment) {
  Board board;
  Card gardener = board.Place(me, LOCATION_GRAVE, kGardener);
  Card banished = board.Place(me, LOCATION_REMOVED, CARD_BLACK_ROSE_DRAGON);
  Card other = board.Place(me, LOCATION_GRAVE, kOtherRose);
  // Excluded for being face-down, and the next card for being a Synchro Monster without a fitting
  // name. Neither is in the expected offer.
  board.Place(me, LOCATION_REMOVED, CARD_BLACK_ROSE_DRAGON, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 7});
  board.Activate(gardener, 1).Offering({banished, other}).Choose({banished}).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(gardener.IsLocation(LOCATION_REMOVED));
  // The other rose is still in the Graveyard as a valid target, so this fresh Gardener is refused
  // because the effect was already used this turn.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kGardener), 1));
}

}  // namespace
