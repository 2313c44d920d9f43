/*
 * Plays scripted duels between me and opponent to check a set of Goblin cards. Place puts cards
 * directly where a test needs them, a call such as Activate, Attack or EndTurn starts a play, and
 * the calls chained to it give the answers in the order the duel asks. By switches the player who
 * answers, Meanwhile changes the board while an effect waits to resolve, and Inspect looks at what
 * the effect declared. Resolve finishes the play, so results are read after it. A number passed to
 * Activate or CanActivate picks one of the card's effects.
 */
#include "board.h"

namespace {

constexpr Passcode kBurn = 1918087;
constexpr Passcode kSearcher = 12152769;
constexpr Passcode kTurnover = 18658572;
constexpr Passcode kPairs = 15094540;
constexpr Passcode kCaller = 29111045;
constexpr Passcode kUnion = 19086954;
constexpr Passcode kCarrier = 73698349;
constexpr Passcode kRiderSeeker = 24079759;
constexpr Passcode kQuickRider = 27868563;

// It carries no setcode, so the riders' tests that use it also show that the material may come
// from an Xyz monster that is not a Goblin.
const Plain kXyz = {.type = TYPE_EFFECT | TYPE_XYZ};

// 3000 is the highest total that allows activation, 3001 the first that refuses it.
TEST(Goblin, BurnActivatesOnlyWhileTheOpponentIsAt3000OrLess) {
  for (auto [lp, offered] : {std::pair(3000, true), {3001, false}}) {
    Board board;
    Duel::SetLP(opponent, lp);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_SZONE, kBurn)), offered) << lp;
  }
}

TEST(Goblin, BurnHitsInEachOpponentStandbyWhateverTheirLifePoints) {
  Board board;
  Duel::SetLP(opponent, 3000);
  board.Activate(board.Place(me, LOCATION_SZONE, kBurn)).Resolve();
  // Raising the total after activation shows that the limit matters only for activating. The
  // damage still falls, 500 in each Standby Phase of the opponent: 8000, 7500, then 7000.
  Duel::SetLP(opponent, 8000);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.EndTurn().Resolve();  // my own Standby Phase: nothing
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(Goblin, TurnoverBringsTheBottomCardUpAndMayBanishItFaceDown) {
  for (bool banish : {true, false}) {
    // With 0 the bottom card is the whole Deck and already on top; with 2 it has to come up past
    // two others.
    for (int extra : {0, 2}) {
      Board board({.deck = 0});
      // The Deck option is 0, so the opponent is given cards to draw in the turns that follow.
      board.Fill(opponent, LOCATION_DECK, 5, {.type = TYPE_SPELL});
      board.Place(me, LOCATION_SZONE, kTurnover, {.position = POS_FACEUP});
      // Placed before the extra cards, it ends up beneath them.
      Card bottom = board.Place(me, LOCATION_DECK);
      board.Fill(me, LOCATION_DECK, extra);
      if (banish) {
        board.EndTurn().Yes().Resolve();
        EXPECT_TRUE(bottom.IsLocation(LOCATION_REMOVED) && bottom.IsFacedown());
      } else {
        // Declining leaves the card in the Deck, but on top of it, and the opponent has seen it
        // either way.
        board.EndTurn().No().Resolve();
        EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), bottom);
      }
      EXPECT_TRUE(board.WasShown(bottom, opponent));
      // The opponent's End Phase asks nothing: an unscripted question would fail here.
      board.EndTurn().Resolve();
    }
  }
}

// A card that its player cannot banish is turned over and shown, and nothing is asked.
TEST(Goblin, TurnoverAsksNothingOfAPlayerWhoCannotBanish) {
  Board board({.deck = 0});
  board.Fill(opponent, LOCATION_DECK, 5, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_SZONE, kTurnover, {.position = POS_FACEUP});
  Card bottom = board.Place(me, LOCATION_DECK);
  board.Fill(me, LOCATION_DECK, 2);
  // The restriction lies on the player, not on the card, and it is in force before the End Phase.
  // The turning over must still happen; just the question whether to banish falls away.
  board.Affect(me, EFFECT_CANNOT_REMOVE);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), bottom);
  EXPECT_TRUE(board.WasShown(bottom, opponent));
}

TEST(Goblin, TurnoverDoesNothingOnceItLeftTheField) {
  Board board;
  Card turnover = board.Place(me, LOCATION_SZONE, kTurnover, {.position = POS_FACEUP});
  Card top = Duel::GetDecktopGroup(me, 1).GetFirst();
  board.EndTurn().Meanwhile([&] { Duel::SendtoGrave(turnover, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), top);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 0);
}

TEST(Goblin, TwoBurnsBurnTwice) {
  Board board;
  // Both copies are placed face-up without being activated, so the limit of 3000 is not asked at
  // 8000 life points. Each deals its own 500: 8000 - 2 * 500 = 7000.
  board.Place(me, LOCATION_SZONE, kBurn, {.position = POS_FACEUP});
  board.Place(me, LOCATION_SZONE, kBurn, {.position = POS_FACEUP});
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// The first two rows show the places that are allowed, field with field and Graveyard with
// Graveyard. The third splits the pair over two places, and the last keeps the place but takes
// away the Goblin; either is enough to refuse the activation.
TEST(Goblin, PairsBanishOneOwnGoblinAndOneOpposingMonsterInTheSamePlace) {
  struct Case {
    Location mine, theirs;
    bool goblin, offered;
  };
  for (Case c : {Case{LOCATION_MZONE, LOCATION_MZONE, true, true},
                 {LOCATION_GRAVE, LOCATION_GRAVE, true, true},
                 {LOCATION_MZONE, LOCATION_GRAVE, true, false},
                 {LOCATION_MZONE, LOCATION_MZONE, false, false}}) {
    Board board;
    Card pairs = board.Place(me, LOCATION_SZONE, kPairs, {.position = POS_FACEUP});
    Card own = board.Place(me, c.mine, {.setcodes = {c.goblin ? SET_GOBLIN : SET_GUSTO}});
    // On the field this monster lies face-down, so the first row also shows that a face-down
    // monster can be chosen.
    Card theirs = board.Place(opponent, c.theirs, {}, {.position = POS_FACEDOWN_DEFENSE});
    EXPECT_EQ(board.CanActivate(pairs, 0), c.offered);
    if (!c.offered) continue;
    board.Activate(pairs, 0).Choose({own, theirs}).Resolve();
    EXPECT_TRUE(own.IsLocation(LOCATION_REMOVED) && theirs.IsLocation(LOCATION_REMOVED));
    EXPECT_FALSE(board.CanActivate(pairs, 0));
  }
}

TEST(Goblin, PairsOfferOnlyOneOfTheirEffectsATurn) {
  for (int used : {0, 1}) {
    Board board;
    Card pairs = board.Place(me, LOCATION_SZONE, kPairs, {.position = POS_FACEUP});
    // Five banished Goblins make effect 1 possible, and the two Graveyard monsters below make
    // effect 0 possible, so whichever is refused afterwards is not refused for want of targets.
    Group five =
        board.Fill(me, LOCATION_REMOVED, 5, {.setcodes = {SET_GOBLIN}}, {.position = POS_FACEUP});
    Card own = board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_GOBLIN}});
    Card theirs = board.Place(opponent, LOCATION_GRAVE);
    if (used == 0) {
      board.Activate(pairs, 0).Choose({own, theirs}).Resolve();
      EXPECT_FALSE(board.CanActivate(pairs, 1));
    } else {
      // Effect 1 sends the card itself to the Graveyard, so a second copy is asked about effect 0.
      // Its refusal shows that the limit is shared between copies and does not belong to a single
      // card.
      Card spare = board.Place(me, LOCATION_SZONE, kPairs, {.position = POS_FACEUP});
      board.Activate(pairs, 1).Choose(five).Resolve();
      EXPECT_FALSE(board.CanActivate(spare, 0));
    }
  }
}

TEST(Goblin, PairsRefuseTwoOpposingMonstersAndBanishNothingWhenOneIsGone) {
  Board board;
  Card pairs = board.Place(me, LOCATION_SZONE, kPairs, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Two opposing monsters are there but none of mine, so no pair can be formed.
  EXPECT_FALSE(board.CanActivate(pairs, 0));
  Card own = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_GOBLIN}});
  // One target returns to the hand before the effect resolves. The pair is banished together or
  // not at all, so my Goblin stays on the field.
  board.Activate(pairs, 0)
      .Choose({own, theirs})
      .Meanwhile([&] { Duel::SendtoHand(theirs, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(own.IsLocation(LOCATION_MZONE));
}

TEST(Goblin, PairsSummonFiveBanishedGoblinsWithDifferentNames) {
  Board board;
  Card pairs = board.Place(me, LOCATION_SZONE, kPairs, {.position = POS_FACEUP});
  Group five =
      board.Fill(me, LOCATION_REMOVED, 5, {.setcodes = {SET_GOBLIN}}, {.position = POS_FACEUP});
  // The twin repeats the first Goblin's code. It is a sixth candidate that cannot stand beside the
  // first in a group of different names, and it must still be banished at the end.
  Card twin = board.Place(me, LOCATION_REMOVED,
                          {.code = five.GetFirst().GetCode(), .setcodes = {SET_GOBLIN}},
                          {.position = POS_FACEUP});
  board.Activate(pairs, 1).Choose(five).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 5);
  EXPECT_TRUE(pairs.IsLocation(LOCATION_GRAVE) && twin.IsLocation(LOCATION_REMOVED));
}

TEST(Goblin, PairsFitWhatRoomIsLeftAndStopUnderOneAtATime) {
  {
    // With no zone left, nothing is summoned and the targets stay banished.
    Board board;
    Card pairs = board.Place(me, LOCATION_SZONE, kPairs, {.position = POS_FACEUP});
    Group five =
        board.Fill(me, LOCATION_REMOVED, 5, {.setcodes = {SET_GOBLIN}}, {.position = POS_FACEUP});
    board.Activate(pairs, 1)
        .Choose(five)
        .Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 5); })
        .Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 5);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 1);  // the card itself
  }
  for (bool one_at_a_time : {false, true}) {
    Board board;
    Card pairs = board.Place(me, LOCATION_SZONE, kPairs, {.position = POS_FACEUP});
    Group five =
        board.Fill(me, LOCATION_REMOVED, 5, {.setcodes = {SET_GOBLIN}}, {.position = POS_FACEUP});
    Card a = five[0], b = five[1], c = five[2];
    // Two monsters arrive after the five targets were chosen, leaving 5 - 2 = 3 zones. On request
    // the player also comes under the effect that forbids summoning several monsters at once.
    auto crowd = [&] {
      board.Place(me, LOCATION_MZONE);
      board.Place(me, LOCATION_MZONE);
      if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    };
    if (!one_at_a_time) {
      // The first Choose names the five targets at activation. The second is asked at resolution,
      // when three zones are left, and so it has to follow Meanwhile in the chain.
      board.Activate(pairs, 1).Choose(five).Meanwhile(crowd).Choose({a, b, c}).Resolve();
      EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE) &&
                  c.IsLocation(LOCATION_MZONE));
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 3);  // the card and the two left over
    } else {
      // No second choice is scripted here. The summon is dropped as a whole, not cut down to one
      // monster, and the five targets stay banished.
      board.Activate(pairs, 1).Choose(five).Meanwhile(crowd).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 5);
    }
  }
}

TEST(Goblin, CallerTributesForAGoblinFromTheDeckThatCannotAttack) {
  Board board;
  Card tribute = board.Place(me, LOCATION_MZONE);
  Card goblin = board.Place(me, LOCATION_DECK, {.setcodes = {SET_GOBLIN}});
  Card another = board.Place(me, LOCATION_DECK, {.setcodes = {SET_GOBLIN}});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_GUSTO}});
  Card first = board.Place(me, LOCATION_SZONE, kCaller);
  Card second = board.Place(me, LOCATION_SZONE, kCaller);
  // The tribute is chosen first, then the monster from the Deck. Offering lists just the two
  // Goblins, so the SET_GUSTO card in the same Deck must be left out.
  board.Activate(first).Choose({tribute}).Offering({goblin, another}).Choose({goblin}).Resolve();
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE) && goblin.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanAttack(goblin));
  // A fresh tribute and the Goblin still in the Deck give the second copy what it needs, so its
  // refusal comes from the limit of one a turn.
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Goblin, CallerNeedsATribute) {
  Board board;
  // A Goblin waits in the Deck, which leaves the missing tribute as the reason for the refusal.
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_GOBLIN}});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kCaller)));
}

// The effect is checked with the Goblin Xyz attacking and being attacked. In both cases the card
// in the Graveyard is mine, and By(me) has me answer even on the opponent's turn.
TEST(Goblin, CallerInTheGraveyardWeakensTheOpponentPerDetachedMaterial) {
  for (Player attacker_side : {me, opponent}) {
    Board board({.turn_player = attacker_side});
    Card xyz =
        board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_GOBLIN}});
    Group materials;
    // Three materials are detached at 1000 each. The bystander is not part of the battle and falls
    // from 4000 to 1000, so the loss reaches the opponent's monsters beyond the one in the battle.
    for (int i = 0; i < 3; ++i) materials.AddCard(board.Attach(xyz));
    Card caller = board.Place(me, LOCATION_GRAVE, kCaller);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card bystander = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
    Card attacker = attacker_side == me ? xyz : theirs;
    Card target = attacker_side == me ? theirs : xyz;
    board.Attack(attacker, target).By(me).Trigger(caller).Choose(materials).Resolve();
    EXPECT_TRUE(caller.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(xyz.GetOverlayCount(), 0);
    EXPECT_EQ(bystander.GetAttack(), 1000);
  }
}

// A second copy in the Graveyard waits for the next turn.
TEST(Goblin, CallerInTheGraveyardWeakensOncePerTurn) {
  Board board;
  Card xyz =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_GOBLIN}});
  Card material = board.Attach(xyz);
  board.Attach(xyz);
  Card first = board.Place(me, LOCATION_GRAVE, kCaller);
  Card second = board.Place(me, LOCATION_GRAVE, kCaller);
  // The defense of 5000 keeps the wall on the field through both attacks, so its attack can be
  // read after each.
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 4000, .defense = 5000},
                          {.position = POS_FACEUP_DEFENSE});
  // Choosing one material of the two costs the wall 1000, 4000 to 3000, and leaves the Xyz with
  // one for a possible second use.
  board.Attack(xyz, wall).Trigger(first).Choose({material}).Resolve();
  EXPECT_EQ(wall.GetAttack(), 3000);
  board.Attack(board.Place(me, LOCATION_MZONE), wall).NeverOffering(second).Resolve();
  EXPECT_EQ(wall.GetAttack(), 3000);
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
}

TEST(Goblin, CallerInTheGraveyardNeedsAGoblinXyzWithMaterialAndIsOptional) {
  for (bool goblin : {true, false}) {
    Board board;
    Card xyz = board.Place(
        me, LOCATION_MZONE,
        {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {goblin ? SET_GOBLIN : SET_GUSTO}});
    board.Attach(xyz);
    Card caller = board.Place(me, LOCATION_GRAVE, kCaller);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
    // The Goblin Xyz brings the offer, which is declined. The other Xyz has a material as well but
    // lacks the setcode, so there is no offer to answer. Both ways the card stays in the Graveyard
    // and no attack is lost.
    if (goblin) {
      board.Attack(xyz, theirs).Decline(caller).Resolve();
    } else {
      board.Attack(xyz, theirs).Resolve();
    }
    EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(theirs.GetAttack(), 4000);
  }
}

TEST(Goblin, UnionEquipsOnlyToItsCarrierAndSwapsItOncePerTurn) {
  {
    Board board;
    // A plain monster is the only company here, and effect 0 cannot equip to it.
    board.Place(me, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kUnion), 0));
  }
  Board board;
  Card carrier = board.Place(me, LOCATION_MZONE, kCarrier);
  Card unit = board.Place(me, LOCATION_MZONE, kUnion);
  // Effect 0 equips the unit and effect 2 changes the carrier's position, so effect 2 is closed
  // until the unit is equipped.
  EXPECT_FALSE(board.CanActivate(unit, 2));
  board.Activate(unit, 0).Resolve();
  board.Activate(unit, 2).Resolve();
  EXPECT_TRUE(carrier.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(kUnion, 2)));
  EXPECT_FALSE(board.CanActivate(unit, 2));
  // Two turn ends bring my next turn, where the swap is open again and turns the carrier back from
  // defense to attack.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(unit, 2).Resolve();
  EXPECT_TRUE(carrier.IsPosition(POS_FACEUP_ATTACK));
}

// The swap names no player in what it declares, whoever uses it.
TEST(Goblin, UnionsSwapDeclaresNoPlayer) {
  Board board({.turn_player = opponent});
  Card carrier = board.Place(opponent, LOCATION_MZONE, kCarrier);
  Card unit = board.Place(opponent, LOCATION_MZONE, kUnion);
  board.Activate(unit, 0).Resolve();
  // The opponent is the one who uses the swap, so a declaration that named its user would not
  // match PLAYER_0. Inspect reads it before the position changes.
  board.Activate(unit, 2)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_POSITION, carrier, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(carrier.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(Goblin, UnionSwapsNothingOnceItLeftTheField) {
  Board board;
  Card carrier = board.Place(me, LOCATION_MZONE, kCarrier);
  Card unit = board.Place(me, LOCATION_MZONE, kUnion);
  board.Activate(unit, 0).Resolve();
  // The unit goes to the Graveyard after the swap was activated but before it resolves, and the
  // carrier keeps the Attack Position it was placed in.
  board.Activate(unit, 2).Meanwhile([&] { Duel::SendtoGrave(unit, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(carrier.IsPosition(POS_FACEUP_ATTACK));
}

TEST(Goblin, SeekerDetachesFromTheOpponentsXyzAndSearchesARiderSpellTrap) {
  Board board;
  Card xyz = board.Place(opponent, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  board.Attach(xyz);
  Card rider = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_GOBLIN_RIDER}});
  // Two cards that the search must pass over: this one has the rider setcode but was not placed as
  // a Spell or Trap, the next is a Spell with SET_GOBLIN alone.
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_GOBLIN_RIDER}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GOBLIN}});
  Card first = board.Place(me, LOCATION_HAND, kRiderSeeker);
  Card second = board.Place(me, LOCATION_HAND, kRiderSeeker);
  // One chain of answers covers two effects: ChooseAny detaches the material for the summon from
  // the hand, then the summoned monster's own trigger searches the Deck.
  board.Activate(first).ChooseAny().Trigger(first).Offering({rider}).Choose({rider}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  EXPECT_TRUE(rider.IsLocation(LOCATION_HAND) && board.WasShown(rider, opponent));
  // The Xyz still has one of its two materials, so the second copy is refused by the once-per-turn
  // limit.
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Goblin, SeekerSearchesOncePerTurn) {
  Board board;
  // Two cards can be found, so a second search would have a target if it were offered.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GOBLIN_RIDER}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GOBLIN_RIDER}});
  Card first = board.Place(me, LOCATION_HAND, kRiderSeeker);
  Card second = board.Place(me, LOCATION_HAND, kRiderSeeker);
  board.Summon(first).Trigger(first).ChooseAny().Resolve();
  // An offered trigger left unanswered would fail here.
  board.SummonByEffect(second).Resolve();
  // Both seekers left the hand for the field and one card was added by a search: 2 - 2 + 1 = 1.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(Goblin, SeekerSearchesWhenSummonedPartWayThroughAnEffect) {
  Board board;
  Card rider = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GOBLIN_RIDER}});
  Card seeker = board.Place(me, LOCATION_GRAVE, kRiderSeeker);
  Card other = board.Place(me, LOCATION_MZONE);
  // The summon is not the last thing this effect does, and the trigger must be offered all the
  // same.
  board.SummonAmidEffect(seeker, other).Trigger(seeker).Resolve();
  EXPECT_TRUE(rider.IsLocation(LOCATION_HAND));
}

TEST(Goblin, SeekerNeedsAMaterialAndSummonsNothingOnceItIsGone) {
  Board board;
  Card seeker = board.Place(me, LOCATION_HAND, kRiderSeeker);
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  EXPECT_FALSE(board.CanActivate(seeker));
  board.Attach(xyz);
  // The one material allowed the activation but is gone when the effect resolves. Detaching comes
  // before the summon, so with nothing to detach the seeker stays in the hand.
  board.Activate(seeker)
      .Meanwhile([&] { xyz.RemoveOverlayCard(me, 1, 1, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(seeker.IsLocation(LOCATION_HAND));
}

TEST(Goblin, SeekerSearchIsOptional) {
  Board board;
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GOBLIN_RIDER}});
  Card seeker = board.Place(me, LOCATION_HAND, kRiderSeeker);
  // A card to find is in the Deck, so the offer does come. Declining it leaves the hand empty, the
  // seeker having been its only card.
  board.Summon(seeker).Decline(seeker).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Goblin, QuickRiderComesFromTheGraveyardAndLocksItsNameThroughTheNextTurn) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  // Three materials leave two after the first use, so the later refusals cannot come from a lack
  // of material.
  board.Attach(xyz);
  board.Attach(xyz);
  board.Attach(xyz);
  Card first = board.Place(me, LOCATION_GRAVE, kQuickRider);
  Card second = board.Place(me, LOCATION_HAND, kQuickRider);
  board.Activate(first).ChooseAny().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  // The lock outlasts the turn in which it was set: it still holds in the opponent's turn and ends
  // when my next one begins.
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

TEST(Goblin, QuickRiderLocksEvenWhenItsSummonFails) {
  Board board;
  Card xyz = board.Place(opponent, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  board.Attach(xyz);
  Card first = board.Place(me, LOCATION_HAND, kQuickRider);
  Card second = board.Place(me, LOCATION_GRAVE, kQuickRider);
  // The rider is moved to the Graveyard while its effect waits. The material is chosen after that,
  // at resolution, and is detached even though the summon can no longer follow: 2 - 1 = 1.
  board.Activate(first)
      .Meanwhile([&] { Duel::SendtoGrave(first, REASON_EFFECT); })
      .ChooseAny()
      .Resolve();
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  // Both copies now lie in the Graveyard, from where the effect can otherwise be used, and a
  // material is left. The lock closes it for each of them.
  EXPECT_FALSE(board.CanActivate(second) || board.CanActivate(first));
}

TEST(Goblin, QuickRiderOnlyInAMainPhase) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  Card rider = board.Place(me, LOCATION_HAND, kQuickRider);
  // The material and the rider are both ready, so the Battle Phase is what rules the activation
  // out.
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(rider));
}

TEST(Goblin, SearcherCanBeBoughtOffByTheOpponent) {
  for (int answer : {0, 1, 2}) {  // empty hand, gives a card, refuses
    Board board;
    Card attacker = board.Place(me, LOCATION_MZONE, kSearcher);
    Card goblin = board.Place(me, LOCATION_DECK, {.setcodes = {SET_GOBLIN}});
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_GUSTO}});
    Card given = answer == 0 ? Card() : board.Place(opponent, LOCATION_HAND);
    if (answer == 1) {
      // Accepting costs the opponent a card, which goes to my hand, and it replaces the search:
      // the Goblin stays in the Deck.
      board.Attack(attacker).By(opponent).Yes().Choose({given}).Resolve();
      EXPECT_TRUE(given.IsLocation(LOCATION_HAND) && given.IsControler(me));
      EXPECT_TRUE(goblin.IsLocation(LOCATION_DECK));
    } else {
      if (answer == 2) {
        // The refusal is the opponent's answer, the search is mine, so By(me) has to hand the
        // questions back before the Goblin is chosen.
        board.Attack(attacker).By(opponent).No().By(me).Choose({goblin}).Resolve();
      } else {
        // With an empty hand the opponent has nothing to give and is not asked; the play goes
        // straight to the search.
        board.Attack(attacker).Choose({goblin}).Resolve();
      }
      EXPECT_TRUE(goblin.IsLocation(LOCATION_HAND) && board.WasShown(goblin, opponent));
    }
  }
}

// The search is declared from its player's Deck: here the opponent's.
TEST(Goblin, SearcherDeclaresItsPlayersDeck) {
  Board board({.turn_player = opponent});
  Card attacker = board.Place(opponent, LOCATION_MZONE, kSearcher);
  board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_GOBLIN}});
  // My hand is empty, so no offer comes before the search. Unlike the seeker's search below, this
  // one names its player in the declaration.
  board.Attack(attacker)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, opponent, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
}

// What the riders summon and search and what the Caller summons are declared for no player: here
// the cards are the opponent's.
TEST(Goblin, TheSummonsAndTheSearchAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    board.Attach(xyz);
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_GOBLIN_RIDER}});
    Card seeker = board.Place(opponent, LOCATION_HAND, kRiderSeeker);
    // The first Inspect reads the summon's declaration before the material is detached. The second
    // comes after Trigger, since the search is a separate effect with a declaration of its own.
    board.Activate(seeker)
        .Inspect([=] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, seeker, PLAYER_0); })
        .ChooseAny()
        .Trigger(seeker)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card xyz = board.Place(opponent, LOCATION_MZONE, kXyz);
    board.Attach(xyz);
    Card rider = board.Place(opponent, LOCATION_GRAVE, kQuickRider);
    // The same check with the rider starting from the Graveyard and the material on its own
    // player's Xyz.
    board.Activate(rider)
        .Inspect([=] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, rider, PLAYER_0); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card tribute = board.Place(opponent, LOCATION_MZONE);
    board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_GOBLIN}});
    Card caller = board.Place(opponent, LOCATION_SZONE, kCaller);
    // The tribute is paid at activation, so its Choose stands before Inspect. The Goblin is picked
    // at resolution, so the declaration can name just one card from the Deck and not which.
    board.Activate(caller)
        .Choose({tribute})
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
}

}  // namespace
