/*
 * Plays out a Spell and a monster, each identified by passcode, on simulated boards and checks
 * where cards end up, how many Life Points remain and which activations are refused. The tests
 * build their boards from Plain literals and often add near misses that fail a single condition. A
 * play opens with an activation or a summon, takes scripted answers such as Yes, Choose and
 * Offering in the order the effect asks for them, and is finished by Resolve before the
 * expectations read the result. Index 1 picks the Spell's effect on the field or the monster's
 * trade.
 */
#include "board.h"

namespace {

constexpr Passcode kSpell = 16066654, kMonster = 17188206;

// Level, ATK and type keep Plain's defaults. The default level must satisfy the Spell's Level 3
// minimum, because tests below use this card as something it can revive.
const Plain kRb = {.setcodes = {SET_RB}};

// My Link-1 monster in the left Extra Monster Zone, which points at my second Main Monster Zone.
void PlaceLink(Board& board, Archetype setcode = SET_RB) {
  // Sequence 0 with a bottom marker points at Main Monster Zone sequence 1, so tests put the
  // monster at sequence 1 to link it and at 3 to leave it unlinked. The archetype is a parameter
  // so that one row can swap in a Link monster that is not RB.
  board.Place(me, LOCATION_EMZONE,
              {.type = TYPE_LINK | TYPE_EFFECT,
               .setcodes = {setcode},
               .level = 1,
               .markers = LINK_MARKER_BOTTOM},
              {.sequence = 0});
}

// Its activation may revive a Level 3 or higher RB monster, or do nothing more.
TEST(Rb, TheSpellMayReviveAnRbMonsterAsItIsActivated) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  // Level 3 is the lowest level that passes. The next two cards each fail one condition, the first
  // by its Level 2 and the second by having no RB setcode, so Offering pins both.
  Card revived = board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_RB}, .level = 3});
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_RB}, .level = 2});
  board.Place(me, LOCATION_GRAVE, {.level = 4});
  board.Activate(spell).Yes().Offering({revived}).Choose({revived}).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE) && spell.IsFaceup());
  // The refusal comes from the first copy's activation and not from a lack of targets: the empty
  // board at the end of this test shows that the Spell can be activated with nothing to revive.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSpell)));

  Board other;
  Card declined = other.Place(me, LOCATION_HAND, kSpell);
  Card left = other.Place(me, LOCATION_GRAVE, kRb);
  // Declining leaves the monster in the Graveyard, yet the Spell still stays on the field.
  other.Activate(declined).No().Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(declined.IsOnField());
  Board empty;
  Card alone = empty.Place(me, LOCATION_HAND, kSpell);
  // With nothing in the Graveyard to revive, the play scripts no Yes or No.
  empty.Activate(alone).Resolve();
  EXPECT_TRUE(alone.IsOnField());
}

TEST(Rb, TheSpellRevivesNothingOnceTheTargetLeft) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card revived = board.Place(me, LOCATION_GRAVE, kRb);
  // Meanwhile runs its callback between the activation and the resolution, so the target is
  // already banished when the revival is carried out, and it must stay banished.
  board.Activate(spell)
      .Yes()
      .Meanwhile([&] { Duel::Remove(revived, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_REMOVED));
}

// Returning RB monsters gains their original ATK; an Extra Deck monster goes to the Extra Deck;
// then an RB monster may come from the hand.
TEST(Rb, TheSpellReturnsRbMonstersForLifePointsAndASummon) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card main = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_RB}, .attack = 1500});
  Card extra =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .setcodes = {SET_RB}, .attack = 2000});
  // Neither this face-down RB monster nor the next one, which lacks the setcode, may be offered as
  // a target.
  board.Place(me, LOCATION_MZONE, kRb, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE);
  Card called = board.Place(me, LOCATION_HAND, {.setcodes = {SET_RB}, .attack = 500});
  // Yes accepts the summon from the hand, and choosing main for it shows that a card returned by
  // this same effect is already a legal choice. That is why main ends on the field while called
  // stays in the hand.
  board.Activate(spell, 1)
      .Offering({main, extra})
      .Choose({main, extra})
      .Yes()
      .Choose({main})
      .Resolve();
  // The gain is the sum of both original ATK values, 1500 + 2000 = 3500.
  EXPECT_EQ(Duel::GetLP(me), 8000 + 3500);
  EXPECT_TRUE(extra.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(main.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(called.IsLocation(LOCATION_HAND));
  // main is back on the field as a possible target, so the refusal shows that this effect's use
  // for the turn is spent.
  EXPECT_FALSE(board.CanActivate(spell, 1));
}

TEST(Rb, TheSpellReturnsNothingForNoLifePoints) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  // A monster with 0 ATK can be targeted but yields no Life Points, and both the return and the
  // summon that would follow depend on that gain. The RB monster in the hand is there so that a
  // wrongly offered summon would have a candidate.
  Card zero = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_RB}, .attack = 0});
  board.Place(me, LOCATION_HAND, kRb);
  board.Activate(spell, 1).Choose({zero}).Resolve();
  EXPECT_TRUE(zero.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Rb, TheSpellDropsATargetTurnedFacedown) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card kept = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_RB}, .attack = 1000});
  Card turned = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_RB}, .attack = 2000});
  // Only kept still counts on resolution, so the gain is 1000 and not 3000, and turned stays on
  // the field. The No answers the summon from the hand, which becomes possible once kept has
  // returned there.
  board.Activate(spell, 1)
      .Choose({kept, turned})
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .No()
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9000);
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND) && turned.IsLocation(LOCATION_MZONE));
}

// Played by the opponent beside my full field: both effects declare for that player, and the
// summon from the hand reads that player's zones and comes to that player's field.
TEST(Rb, TheSpellDeclaresForItsPlayerAndSummonsToItsField) {
  Board board({.turn_player = opponent});
  // Five monsters leave me no Main Monster Zone, so an effect that read my zones in place of the
  // opponent's would refuse the summon.
  board.Fill(me, LOCATION_MZONE, 5);
  Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
  Card revived = board.Place(opponent, LOCATION_GRAVE, {.setcodes = {SET_RB}, .level = 3});
  board.Activate(spell)
      .Yes()
      .Choose({revived})
      .Inspect([&] {
        ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, Group::FromCards({revived}), opponent);
      })
      .Resolve();
  ASSERT_TRUE(revived.IsLocation(LOCATION_MZONE));
  Card called = board.Place(opponent, LOCATION_HAND, {.setcodes = {SET_RB}, .attack = 500});
  // The same copy uses its field effect in the turn of its activation, so the two effects do not
  // share one use.
  board.Activate(spell, 1)
      .Choose({revived})
      .Inspect([&] {
        // The recovery is declared for the activating player, with the target's original ATK as
        // the amount. The summon from the hand is declared only as possible, because the player
        // may decline it.
        std::optional<OperationInfo> gain = Duel::GetOperationInfo(1, CATEGORY_RECOVER);
        ASSERT_TRUE(gain.has_value());
        EXPECT_EQ(gain->player, opponent);
        EXPECT_EQ(gain->param, revived.GetBaseAttack());
        ExpectDeclared(1, CATEGORY_TOHAND, Group::FromCards({revived}), opponent);
        ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, opponent, LOCATION_HAND);
      })
      .Yes()
      .Choose({called})
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE) && called.IsControler(opponent));
}

// With no Main Monster Zone free once the targets are back, the hand's monster stays there.
TEST(Rb, TheSpellSummonsFromTheHandOnlyIntoAFreeZone) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  // Sending this monster back frees just the Extra Monster Zone. The five Main Monster Zones
  // remain full, so no summon is offered and the play scripts no Yes.
  Card extra =
      board.Place(me, LOCATION_EMZONE, {.type = TYPE_FUSION, .setcodes = {SET_RB}, .attack = 1000});
  board.Fill(me, LOCATION_MZONE, 5);
  Card kept = board.Place(me, LOCATION_HAND, kRb);
  board.Activate(spell, 1).Choose({extra}).Resolve();
  EXPECT_TRUE(extra.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
}

// The Normal and the Special Summon share one use of the mill.
TEST(Rb, TheMonsterMillsAnRbCardOnItsSummonsOncePerTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, kMonster);
  Card milled = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_RB}});
  // A copy of the monster itself and a Spell without the setcode are in the Deck too; neither may
  // be offered.
  board.Place(me, LOCATION_DECK, kMonster);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Summon(monster).Trigger(monster).Offering({milled}).Choose({milled}).Resolve();
  EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));
  // This card gives the second trigger something to mill, so that its absence can be put down to
  // the spent use.
  board.Place(me, LOCATION_DECK, kRb);
  Card copy = board.Place(me, LOCATION_HAND, kMonster);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
}

// In the opponent's Main Phase, linked with a face-up RB Link monster, it trades itself for one of
// their monsters, which is destroyed in the End Phase.
TEST(Rb, TheMonsterTradesItselfForAMonsterUntilTheEndPhase) {
  Board board({.turn_player = opponent});
  PlaceLink(board);
  Card monster = board.Place(me, LOCATION_MZONE, kMonster, {.sequence = 1});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(monster, 1)
      .Choose({theirs})
      .Inspect([&] {
        // Both halves of the trade are declared up front: the monster's own destruction and the
        // change of control.
        ExpectDeclared(1, CATEGORY_DESTROY, monster, me);
        ExpectDeclared(1, CATEGORY_CONTROL, theirs, me);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1400);
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsControler(me));
  board.EndTurn().Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

// Two copies beside one Link monster: once one has traded, the other cannot that turn.
TEST(Rb, TheMonsterTradesOncePerTurnByName) {
  Board board({.turn_player = opponent});
  // From sequence 0 the two bottom markers point at Main Monster Zones 0 and 2, which links both
  // copies at once.
  board.Place(me, LOCATION_EMZONE,
              {.type = TYPE_LINK | TYPE_EFFECT,
               .setcodes = {SET_RB},
               .level = 2,
               .markers = LINK_MARKER_BOTTOM_LEFT | LINK_MARKER_BOTTOM_RIGHT},
              {.sequence = 0});
  Card first = board.Place(me, LOCATION_MZONE, kMonster, {.sequence = 0});
  Card second = board.Place(me, LOCATION_MZONE, kMonster, {.sequence = 2});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The opponent keeps this monster after the first trade, so the second copy is not refused for
  // want of a target.
  board.Place(opponent, LOCATION_MZONE);
  ASSERT_TRUE(board.CanActivate(second, 1));
  board.Activate(first, 1).Choose({theirs}).Resolve();
  ASSERT_TRUE(theirs.IsControler(me));
  EXPECT_FALSE(board.CanActivate(second, 1));
}

TEST(Rb, TheMonsterTradesOnlyLinkedInTheOpponentsMainPhase) {
  // The first row meets every condition and each later row breaks one: the turn player, the linked
  // zone, then the Link monster's archetype.
  for (auto [turn, sequence, setcode, offered] : {std::tuple(opponent, 1, SET_RB, true),
                                                  {me, 1, SET_RB, false},
                                                  {opponent, 3, SET_RB, false},
                                                  {opponent, 1, SET_RED_EYES, false}}) {
    Board board({.turn_player = turn});
    PlaceLink(board, setcode);
    Card monster = board.Place(me, LOCATION_MZONE, kMonster, {.sequence = sequence});
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(board.CanActivate(monster, 1), offered) << sequence;
  }
}

// The Link monster may be the opponent's, pointing at this card.
TEST(Rb, TheMonsterTradesBesideAnOpponentsRbLinkMonster) {
  Board board({.turn_player = opponent});
  Card link = board.Place(opponent, LOCATION_EMZONE,
                          {.type = TYPE_LINK | TYPE_EFFECT,
                           .setcodes = {SET_RB},
                           .level = 1,
                           .markers = LINK_MARKER_TOP},
                          {.sequence = 1});
  Card monster = board.Place(me, LOCATION_MZONE, kMonster, {.sequence = 1});
  board.Place(opponent, LOCATION_MZONE);
  // Confirms that a top marker on the opponent's side, at sequence 1, reaches my zone 1, so that
  // the activation below really tests the link.
  ASSERT_TRUE(link.GetLinkedGroup().IsContains(monster));
  EXPECT_TRUE(board.CanActivate(monster, 1));
}

TEST(Rb, TheMonsterTakesNothingWhenTheTargetLeft) {
  Board board({.turn_player = opponent});
  PlaceLink(board);
  Card monster = board.Place(me, LOCATION_MZONE, kMonster, {.sequence = 1});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(monster, 1)
      .Choose({theirs})
      .Meanwhile([&] { Duel::SendtoHand(theirs, REASON_EFFECT); })
      .Resolve();
  // The monster's destruction and the loss of 1400 do not depend on the target still being there;
  // only the change of control falls away.
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1400);
}

}  // namespace
