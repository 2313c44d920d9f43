/*
 * Plays out short duels and checks where cards end up, how many were drawn and what was offered.
 * Each test builds its own Board, places cards by passcode or as plain stats, then chains an
 * action with the answers it expects and runs it with Resolve. Expectations such as Offering and
 * NeverOffering sit inside that chain, while the EXPECT lines read the state left behind. A board
 * keeps its state from one action to the next, so later steps in a test depend on what earlier
 * ones moved or destroyed; a second Board starts afresh.
 */
#include "board.h"

namespace {

constexpr Passcode kDrawer = 1102515, kNextStage = 74713516, kGuide = 19502505,
                   kFirstStage = 1995985, kOtherStage = 73665146, kStepper = 25290459;

// Forced: 1 card after an ordinary Special Summon, 2 after one of sub-type 1.
TEST(Lv, TheDrawerDrawsMoreWhenSummonedAsAStage) {
  // The first entry spells out std::pair so that the element type can be deduced; the bare braces
  // of the second convert to it.
  for (auto [type, drawn] : {std::pair(SUMMON_TYPE_NONE, 1), {SummonType(1), 2}}) {
    Board board({.turn_player = opponent});
    Card drawer = board.Place(me, LOCATION_GRAVE, kDrawer);
    board.SummonByEffect(drawer, {.type = type}).Resolve();
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // Counted after the summon and just before the battle, so the difference is only what the
    // battle brings: from a hand of 0, the second case must end at 2.
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    board.Attack(attacker, drawer).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + drawn);
  }
  // Placed without a summon and destroyed by an effect instead of in battle, the drawer draws
  // nothing.
  Board board;
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
  board.Destroy(opponent, drawer).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Lv, TheGuideSearchesEitherStageOnItsNormalSummon) {
  Board board;
  Card guide = board.Place(me, LOCATION_HAND, kGuide);
  Card first = board.Place(me, LOCATION_DECK, kFirstStage);
  Card other = board.Place(me, LOCATION_DECK, kOtherStage);
  // A decoy: the drawer is in the Deck but must not be among the cards offered.
  board.Place(me, LOCATION_DECK, kDrawer);
  board.Summon(guide).Trigger(guide).Offering({first, other}).Choose({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND) && board.WasShown(other, opponent));
  // A Special Summon does not open the search. A stage is in the Deck here too, so a lack of cards
  // to find cannot be the reason.
  Board special;
  Card summoned = special.Place(me, LOCATION_HAND, kGuide);
  special.Place(me, LOCATION_DECK, kFirstStage);
  special.SummonByEffect(summoned).NeverOffering(summoned).Resolve();
}

// Sets a Quick-Play Spell whose activation targets count cards in the given places on either side
// and destroys them. The place and the count are parameters so that a test can change one
// condition of the guide's answer at a time.
Card TargetingSpell(Board& board, Player player, Location places, int count) {
  Card spell = board.Place(player, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_QUICKPLAY},
                           {.position = POS_FACEDOWN});
  // The handlers run after this function has returned, so the target lambda captures its values by
  // copy.
  Activation(spell)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([places, count](const Call& call) {
        Query any = Both(places);
        // A probe only asks whether enough targets exist and must select nothing; the real call
        // below makes the selection.
        if (call.IsProbe()) return step::CanTarget(call, any, count);
        step::Target(call.tp, HINTMSG_TARGET, any, count);
        return true;
      })
      .SetOperation(step::DestroyTargets)
      .Register();
  return spell;
}

// A Spell Card activation that targets exactly 1 of my monsters is negated and sent away, once
// while the guide stays.
TEST(Lv, TheGuideNegatesASpellTargetingOneOfItsPlayersMonsters) {
  // The deck of 10 leaves cards to draw over the two turn changes below.
  Board board({.turn_player = opponent, .deck = 10});
  Card guide = board.Place(me, LOCATION_MZONE, kGuide);
  Card mine = board.Place(me, LOCATION_MZONE, {});
  Card spell = TargetingSpell(board, opponent, LOCATION_MZONE, 1);
  board.Activate(spell).Choose({mine}).Respond(guide).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  // Two turn ends lead back to the opponent's turn. The guide has stayed on the field, so its
  // silence afterwards shows a limit that a new turn does not lift.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card again = TargetingSpell(board, opponent, LOCATION_MZONE, 1);
  board.Activate(again).Choose({mine}).NeverOffering(guide).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

// Each case breaks one condition: two targets, a target that is no monster, a monster of the other
// player, and a monster's effect in place of a Spell. The guide has to remain on the field until
// the last case, which targets the guide itself.
TEST(Lv, TheGuideLeavesOtherActivationsAlone) {
  Board board({.turn_player = opponent});
  Card guide = board.Place(me, LOCATION_MZONE, kGuide);
  Card mine = board.Place(me, LOCATION_MZONE, {});
  Card other = board.Place(me, LOCATION_MZONE, {});
  Card set = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Activate(TargetingSpell(board, opponent, LOCATION_MZONE, 2))
      .Choose({mine, other})
      .NeverOffering(guide)
      .Resolve();
  board.Activate(TargetingSpell(board, opponent, LOCATION_SZONE, 1))
      .Choose({set})
      .NeverOffering(guide)
      .Resolve();
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  board.Activate(TargetingSpell(board, opponent, LOCATION_MZONE, 1))
      .Choose({theirs})
      .NeverOffering(guide)
      .Resolve();
  board
      .Activate(
          board.PlaceQuick(opponent, TYPE_MONSTER, action::DestroyTarget(Anyones(LOCATION_MZONE))))
      .Choose({guide})
      .NeverOffering(guide)
      .Resolve();
}

// The effect of a Spell already face-up on the field is no activation of a Spell Card.
TEST(Lv, TheGuideLeavesTheEffectOfALastingSpellAlone) {
  Board board({.turn_player = opponent});
  Card guide = board.Place(me, LOCATION_MZONE, kGuide);
  Card mine = board.Place(me, LOCATION_MZONE, {});
  Card lasting = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                             {.position = POS_FACEUP});
  // Registered as a quick effect used from the zone, not as an Activation like that of
  // TargetingSpell. It still targets one of my monsters, so only the kind of activation differs.
  Quick(lasting, LOCATION_SZONE).Does(action::DestroyTarget(Anyones(LOCATION_MZONE))).Register();
  board.Activate(lasting).Choose({mine}).NeverOffering(guide).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

TEST(Lv, TheGuideReturnsALightLvCardWhenDestroyed) {
  Board board;
  Card guide = board.Place(me, LOCATION_MZONE, kGuide);
  Card light = board.Place(me, LOCATION_GRAVE, kFirstStage);
  board.Place(me, LOCATION_GRAVE, kDrawer);  // WIND
  // The two decoys each miss one half of the condition: the drawer is an LV card but not LIGHT,
  // this one is LIGHT but no LV card.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  board.Destroy(opponent, guide).Trigger(guide).Offering({light}).Choose({light}).Resolve();
  EXPECT_TRUE(light.IsLocation(LOCATION_HAND));
  Card again = board.Place(me, LOCATION_MZONE, kGuide);
  // The first light card is now in the hand, so another stage goes to the Graveyard before the
  // guide is destroyed by its own player, which does not trigger it.
  board.Place(me, LOCATION_GRAVE, kOtherStage);
  board.Destroy(me, again).NeverOffering(again).Resolve();
}

// It summons the stage that the sent monster names, ignoring that it cannot be Special Summoned.
TEST(Lv, TheStepperSummonsTheNamedStage) {
  Board board;
  Card stepper = board.Place(me, LOCATION_HAND, kStepper);
  EXPECT_FALSE(board.CanActivate(stepper));
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
  // A monster to send is not enough: the stage it names must also be within reach.
  EXPECT_FALSE(board.CanActivate(stepper));
  Card next = board.Place(me, LOCATION_DECK, kNextStage);
  board.Affect(next, EFFECT_SPSUMMON_CONDITION);
  board.Activate(stepper).Resolve();
  EXPECT_TRUE(drawer.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
  // Not an LV monster, or one face-down: not offered.
  Board other;
  Card second = other.Place(me, LOCATION_HAND, kStepper);
  other.Place(me, LOCATION_MZONE, kDrawer, {.position = POS_FACEDOWN_DEFENSE});
  // The named stage is at hand, so only the face-down position stands in the way.
  other.Place(me, LOCATION_HAND, kNextStage);
  EXPECT_FALSE(other.CanActivate(second));
}

// From the hand it leaves the Deck as it was.
TEST(Lv, TheStepperLeavesTheDeckUnshuffledForAMonsterFromTheHand) {
  // Starting from no deck, Fill makes these 10 cards the whole Deck, and their positions can be
  // compared one by one.
  Board board({.deck = 0});
  Group deck = board.Fill(me, LOCATION_DECK, 10, {});
  std::vector<int> order;
  for (Card c : deck) order.push_back(c.GetSequence());
  Card stepper = board.Place(me, LOCATION_HAND, kStepper);
  board.Place(me, LOCATION_MZONE, kDrawer);
  Card next = board.Place(me, LOCATION_HAND, kNextStage);
  board.Activate(stepper).Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
  // A shuffle would leave all ten in place in only one of 3,628,800 orders.
  for (int i = 0; i < deck.size(); ++i) EXPECT_EQ(deck[i].GetSequence(), order[i]);
}

// The monster is already gone when the activation resolves; with no zone left nothing comes.
TEST(Lv, TheStepperSummonsNothingWithoutAZone) {
  Board board;
  Card stepper = board.Place(me, LOCATION_HAND, kStepper);
  board.Place(me, LOCATION_MZONE, kDrawer);
  Card next = board.Place(me, LOCATION_HAND, kNextStage);
  // Sending the drawer has freed its zone, so five new monsters take every main zone before the
  // summon is tried.
  board.Activate(stepper).Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 5, {}); }).Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_HAND));
}

// The Guide's search and the Stepper's summon are chosen at resolution and declared for no player:
// here the cards are the opponent's.
TEST(Lv, TheSearchAndTheStepAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card guide = board.Place(opponent, LOCATION_HAND, kGuide);
    board.Place(opponent, LOCATION_DECK, kFirstStage);
    // The search picks its card at resolution, so the declaration is inspected before any choice
    // is made.
    board.Summon(guide)
        .Trigger(guide)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card stepper = board.Place(opponent, LOCATION_HAND, kStepper);
    board.Place(opponent, LOCATION_MZONE, kDrawer);
    Card next = board.Place(opponent, LOCATION_DECK, kNextStage);
    board.Affect(next, EFFECT_SPSUMMON_CONDITION);
    board.Activate(stepper)
        .Inspect([] {
          // Both places are declared although the stage lies in the Deck here, since it could come
          // from either.
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_DECK);
        })
        .Resolve();
  }
}

// The Guide's return declares its target.
TEST(Lv, TheGuidesReturnDeclaresItsTarget) {
  Board board;
  Card guide = board.Place(me, LOCATION_MZONE, kGuide);
  Card light = board.Place(me, LOCATION_GRAVE, kFirstStage);
  // The target is chosen on activation, so Choose comes before Inspect, the reverse of the search
  // above, and the declaration can name the card itself.
  board.Destroy(opponent, guide)
      .Trigger(guide)
      .Choose({light})
      .Inspect([light] { ExpectDeclared(1, CATEGORY_TOHAND, light, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(light.IsLocation(LOCATION_HAND));
}

}  // namespace
