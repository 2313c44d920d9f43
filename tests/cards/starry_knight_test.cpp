/*
 * Checks one family of cards on small simulated duels: which cards their effects accept, how often
 * they work in a turn and what the opponent gets to see. The tests set up a Board, mix real cards
 * with Plain ones that fit or just miss a condition, and run a play to its end before reading the
 * result. The dragon and the Trap constants are shared, and so is the table of near misses. When a
 * second use is refused, the board is usually stocked with fresh candidates first, so the refusal
 * can be put down to the limit per turn.
 */
#include "board.h"

namespace {

constexpr Passcode kLasting = 21985407, kSpell = 22007085, kSearcher = 23220533,
                   kReturner = 27036706;

const Plain kDragon = {.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON, .level = 7};
const Plain kKnightTrap = {.type = TYPE_TRAP, .setcodes = {SET_STARRY_KNIGHT}};

// A Level 7 LIGHT Dragon, and the near misses of each of its three properties.
const std::pair<Plain, bool> kDragonRows[] = {
    {kDragon, true},
    {{.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON, .level = 8}, false},
    {{.attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON, .level = 7}, false},
    {{.attribute = ATTRIBUTE_LIGHT, .race = RACE_WYRM, .level = 7}, false},
};

// Places the card already face-up, so a test can go straight to its effects without first
// activating the card itself.
Card FaceupLasting(Board& board, Player player) {
  return board.Place(player, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
}

TEST(StarryKnight, TheLastingCardReturnsOrSummonsOnlyLevel7LightDragons) {
  for (auto [plain, fits] : kDragonRows) {
    Board board;
    Card lasting = FaceupLasting(board, me);
    board.Place(me, LOCATION_MZONE, plain);
    // Effect 1 returns a monster from the field, and effect 2 below summons one from the hand. The
    // row's card is put just where the tested effect looks for it.
    EXPECT_EQ(board.CanActivate(lasting, 1), fits) << plain.level << plain.attribute;
    Board other;
    Card second = FaceupLasting(other, me);
    other.Place(me, LOCATION_HAND, plain);
    EXPECT_EQ(other.CanActivate(second, 2), fits) << plain.level << plain.attribute;
  }
}

// In the opponent's Main Phase too; one of its two effects per turn, then nothing.
TEST(StarryKnight, TheLastingCardActsOncePerTurnInEitherMainPhase) {
  Board board({.turn_player = opponent});
  Card lasting = FaceupLasting(board, me);
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  Card other = board.Place(me, LOCATION_MZONE, kDragon);
  // Keeps a candidate for effect 2 in the hand, while the other Dragon stays on the field for
  // effect 1. Both refusals after the first use are then due to that use.
  board.Place(me, LOCATION_HAND, kDragon);
  board.PlaceTargetWatcher(opponent);
  // The opponent's empty action is there only to give me something to respond to in their Main
  // Phase.
  board.Do(opponent, [](const Call&) {}).Respond(lasting, 1).Choose({dragon}).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_HAND) && board.WasShown(dragon, opponent));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(lasting, 1) || board.CanActivate(lasting, 2));
  // It is now my turn, the use has been renewed and the returned Dragon is in my hand, ready for
  // effect 2.
  board.EndTurn().Resolve();
  board.Activate(lasting, 2).Choose({dragon}).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE) && dragon.IsFaceup());
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(lasting, 1));
}

// The returned Dragon is shown to the opponent whether or not it could go to the hand.
TEST(StarryKnight, TheLastingCardShowsTheDragonItTriedToReturn) {
  Board board;
  Card lasting = FaceupLasting(board, me);
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  // The restriction arrives only while the link waits, so the activation goes through and the
  // return fails at resolution.
  board.Activate(lasting, 1)
      .Choose({dragon})
      .Meanwhile([&] { board.Affect(dragon, EFFECT_CANNOT_TO_HAND); })
      .Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.WasShown(dragon, opponent));
}

TEST(StarryKnight, TheSpellSearchesAndMaySummonOnlyInTheNamedPlight) {
  // Each value names the one thing wrong with the situation: nothing, a monster on my own field, a
  // foe that is LIGHT instead of DARK, or a DARK foe that is face-down.
  enum Lack { kNothing, kOwnMonster, kNoDarkFoe, kFacedownFoe };
  for (Lack lack : {kNothing, kOwnMonster, kNoDarkFoe, kFacedownFoe}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    Card dragon = board.Place(me, LOCATION_DECK, kDragon);
    // This Level 6 Dragon and the Starry Knight Trap below are near misses for the search; neither
    // may be offered.
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON, .level = 6});
    board.Place(me, LOCATION_DECK, kKnightTrap);
    if (lack == kOwnMonster) board.Place(me, LOCATION_MZONE);
    board.Place(opponent, LOCATION_MZONE,
                {.attribute = lack == kNoDarkFoe ? ATTRIBUTE_LIGHT : ATTRIBUTE_DARK},
                {.position = lack == kFacedownFoe ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK});
    Play play = board.Activate(spell).Offering({dragon}).Choose({dragon});
    if (lack == kNothing) {
      // The second choice is the summon, and it takes the very Dragon that the search has just put
      // in the hand.
      play.Yes().Choose({dragon}).Resolve();
      EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
    } else {
      // Neither Yes nor No is given, because in these rows the summon is not even asked about.
      play.Resolve();
      EXPECT_TRUE(dragon.IsLocation(LOCATION_HAND)) << lack;
    }
    EXPECT_TRUE(board.WasShown(dragon, opponent));
  }
}

// A Starry Knight monster is found too, the summon is declined, and the name is used up.
TEST(StarryKnight, TheSpellFindsAStarryKnightAndIsOncePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card second = board.Place(me, LOCATION_HAND, kSpell);
  Card knight = board.Place(me, LOCATION_DECK, kSearcher);
  // Gives the optional summon a candidate in the hand, so that there is a question to decline.
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  // Remains in the Deck after the search, so the second copy would still find something and is
  // refused for its name alone.
  board.Place(me, LOCATION_DECK, kDragon);
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  board.Activate(spell)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, me, LOCATION_DECK);
        // The search is certain and is declared as such, while the summon is optional and sits
        // among the possible operations.
        std::optional<OperationInfo> info =
            Duel::GetPossibleOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(std::tuple(info->player, info->places()), std::tuple(me, LOCATION_HAND));
      })
      .Choose({knight})
      .No()
      .Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_HAND) && dragon.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(StarryKnight, TheSearcherFindsASpellOrTrapOnItsNormalSummonOnly) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card trap = board.Place(me, LOCATION_DECK, kKnightTrap);
  // Two near misses follow: a Starry Knight card that is not given a Spell or Trap type, and a
  // Trap outside the family.
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_STARRY_KNIGHT}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  board.Summon(searcher).Trigger(searcher).Offering({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND) && board.WasShown(trap, opponent));

  // A second copy Normal Summoned by an effect that turn finds nothing.
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  // The first Trap has already left the Deck, so a new one is needed for the silence to mean
  // anything.
  board.Place(me, LOCATION_DECK, kKnightTrap);
  board.Do(me, [&](const Call&) { Duel::Summon(me, second); }).NeverOffering(second).Resolve();

  // A separate board keeps the search made on the first one from being the reason why this Special
  // Summon triggers nothing.
  Board other;
  Card summoned = other.Place(me, LOCATION_HAND, kSearcher);
  other.Place(me, LOCATION_DECK, kKnightTrap);
  other.SummonByEffect(summoned).NeverOffering(summoned).Resolve();
}

// It revives a Starry Knight card of another name, once per turn by name.
TEST(StarryKnight, TheSearcherRevivesAnotherStarryKnightFromTheGraveyard) {
  Board board;
  Card searcher = board.Place(me, LOCATION_GRAVE, kSearcher);
  Card same = board.Place(me, LOCATION_GRAVE, kSearcher);
  Card returner = board.Place(me, LOCATION_GRAVE, kReturner);
  // Stays behind in the Graveyard, so the second searcher still has a valid target when it is
  // refused at the end.
  Card left = board.Place(me, LOCATION_GRAVE, kReturner);
  board.Place(me, LOCATION_GRAVE, kDragon);
  // A Starry Knight card that is not a monster, so it is not offered and stays where it is.
  Card other = board.Place(me, LOCATION_GRAVE, kLasting);
  board.Place(opponent, LOCATION_GRAVE, kReturner);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(searcher).Offering({returner, left}).Choose({returner}).Respond(watcher).Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE) && returner.IsFaceup());
  // The 100 points above the starting 8000 show that the watcher's response resolved, and so that
  // the choice was a target.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(same));
}

TEST(StarryKnight, TheReturnerTradesPlacesWithADragonOrStarryKnight) {
  Board board;
  Card returner = board.Place(me, LOCATION_HAND, kReturner);
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  // Three monsters that cannot pay the cost: one of the returner's own name, one of Level 8 and
  // one that is face-down.
  board.Place(me, LOCATION_MZONE, kReturner);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON, .level = 8});
  board.Place(me, LOCATION_MZONE, kDragon, {.position = POS_FACEDOWN_DEFENSE});
  Card knight = board.Place(me, LOCATION_MZONE, kSearcher);
  // My five Main Monster Zones are full here, so the returner can come out only because the
  // Dragon's return frees one.
  board.Activate(returner, 0).Offering({dragon, knight}).Choose({dragon}).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE));
  // The searcher on the field could still be returned for a new copy, so the earlier use this turn
  // is what stops it.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kReturner), 0));
}

// With its Main Monster Zones full, a monster in an Extra Monster Zone frees none of them.
TEST(StarryKnight, TheReturnersCostMustFreeAMainZone) {
  Board board;
  Card returner = board.Place(me, LOCATION_HAND, kReturner);
  // The only monster here that fits the cost. The fillers below are plain ones, so nothing in the
  // Main Monster Zones can be returned in its place.
  board.Place(me, LOCATION_EMZONE, kDragon);
  board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(returner, 0));
}

// From the Graveyard, only while its player controls no monster.
TEST(StarryKnight, TheBanishedReturnerSummonsADragonFromAnEmptyField) {
  Board board;
  Card returner = board.Place(me, LOCATION_GRAVE, kReturner);
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON, .level = 7});
  // Blocks the effect just by being on my field, although the hand already holds a suitable
  // Dragon; destroying it lifts the block.
  Card monster = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(returner, 1));
  board.Destroy(opponent, monster).Resolve();
  board.Activate(returner, 1).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_REMOVED) && dragon.IsLocation(LOCATION_MZONE));
  // A second copy waits for the next turn, even on an empty field.
  Card second = board.Place(me, LOCATION_GRAVE, kReturner);
  // The first Dragon has left the hand, so another is supplied before the field is emptied again.
  board.Place(me, LOCATION_HAND, kDragon);
  board.Destroy(opponent, dragon).Resolve();
  EXPECT_FALSE(board.CanActivate(second, 1));
}

// The activation names its Main Phase hint once, as the one mask read in both turns.
TEST(StarryKnight, TheLastingActivationGivesItsMainPhaseHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_SZONE, kLasting), EFFECT_TYPE_ACTIVATE, LOCATION_NONE,
                    TIMING_MAIN_END, TIMING_MAIN_END);
}

}  // namespace
