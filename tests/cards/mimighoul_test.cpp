#include "board.h"

namespace {

constexpr Passcode kFlipper = 11677278, kReveal = 13204145, kXyz = 16955631, kChoice = 19338434,
                   kBanisher = 23920796;

const Plain kMimighoul = {.type = TYPE_EFFECT, .setcodes = {SET_MIMIGHOUL}};

void FlipFaceup(Board& board, Player by, Card card) {
  board.ChangePosition(by, card, POS_FACEUP_ATTACK).Resolve();
}

// From the hand it goes face-down to the opponent's field, shown to its player; while the opponent
// controls a monster its player may choose its own field instead.
TEST(Mimighoul, TheFlipperGoesToEitherField) {
  Board board;
  Card flipper = board.Place(me, LOCATION_HAND, kFlipper);
  board.Activate(flipper).Resolve();
  EXPECT_TRUE(flipper.IsControler(opponent));
  EXPECT_TRUE(flipper.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(board.WasShown(flipper, me));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kFlipper)));

  Board both;
  Card held = both.Place(me, LOCATION_HAND, kFlipper);
  both.Place(opponent, LOCATION_MZONE, Plain{});
  both.Activate(held).Option(aux::Stringid(kFlipper, 4)).Resolve();
  EXPECT_TRUE(held.IsControler(me));
  EXPECT_TRUE(held.IsFaceup());

  // Gone from the hand before it resolves, it summons nothing.
  Board gone;
  Card left = gone.Place(me, LOCATION_HAND, kFlipper);
  gone.Activate(left).Meanwhile([&] { Duel::SendtoGrave(left, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_GRAVE));
}

// Flipped in a Main Phase while the opponent controls it, the opponent applies its effect: the
// Mimighoul monsters of both players cannot be destroyed by battle this turn, and control passes
// back to its owner.
TEST(Mimighoul, TheFlipperComesHomeWhenFlipped) {
  Board board;
  Card flipper = board.Place(opponent, LOCATION_MZONE, kFlipper,
                             {.position = POS_FACEDOWN_DEFENSE, .owner = me});
  Card mine = board.Place(me, LOCATION_MZONE, kMimighoul);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kMimighoul);
  FlipFaceup(board, me, flipper);
  EXPECT_TRUE(flipper.IsControler(me));
  // Once per turn by name: flipped again this turn, a copy stays where it is.
  Card second = board.Place(opponent, LOCATION_MZONE, kFlipper,
                            {.position = POS_FACEDOWN_DEFENSE, .owner = me});
  FlipFaceup(board, me, second);
  EXPECT_TRUE(second.IsControler(opponent));
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, theirs).Resolve();
  EXPECT_TRUE(theirs.IsOnField());
  EXPECT_TRUE(mine.IsOnField());
}

// Flipped outside a Main Phase, by an attack, it does nothing and its count is not used.
TEST(Mimighoul, TheFlipperDoesNothingOutsideAMainPhase) {
  Board board;
  Card flipper = board.Place(opponent, LOCATION_MZONE, kFlipper,
                             {.position = POS_FACEDOWN_DEFENSE, .owner = me});
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 0});
  board.Attack(attacker, flipper).Resolve();
  EXPECT_TRUE(flipper.IsControler(opponent));
  board.ToMainPhase2().Resolve();
  Duel::ChangePosition(flipper, POS_FACEDOWN_DEFENSE);
  FlipFaceup(board, me, flipper);
  EXPECT_TRUE(flipper.IsControler(me));
}

// Two Flip monsters of different names: one goes at random face-down to the opponent's field, the
// other to the hand; then a Mimighoul monster may come from the hand.
TEST(Mimighoul, TheRevealSplitsTwoFlipMonsters) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kReveal);
  Card a = board.Place(me, LOCATION_DECK, kFlipper);
  Card b = board.Place(me, LOCATION_DECK, kBanisher);
  Card called = board.Place(me, LOCATION_HAND, kMimighoul);
  board.Activate(spell).Choose({a, b}).Yes().Resolve();
  EXPECT_TRUE(board.WasShown(a, opponent) && board.WasShown(b, opponent));
  Card placed = a.IsControler(opponent) && a.IsOnField() ? a : b;
  Card added = placed == a ? b : a;
  EXPECT_TRUE(placed.IsLocation(LOCATION_MZONE) && placed.IsControler(opponent) &&
              placed.IsFacedown());
  EXPECT_TRUE(added.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE) && called.IsControler(me));

  // The activation spends the count that the Graveyard effect shares, for every copy.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kReveal)));
  Card grave = board.Place(me, LOCATION_GRAVE, kReveal);
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND, Plain{}))
      .NeverOffering(grave)
      .Resolve();

  Board same;
  Card held = same.Place(me, LOCATION_HAND, kReveal);
  same.Place(me, LOCATION_DECK, kFlipper);
  same.Place(me, LOCATION_DECK, kFlipper);
  EXPECT_FALSE(same.CanActivate(held));
}

// In the Graveyard, when the opponent Special Summons, it banishes itself to turn a face-down
// monster of theirs face-up, in the position its player picks; it shares its count with the
// activation.
TEST(Mimighoul, TheRevealTurnsAFacedownMonster) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_GRAVE, kReveal);
  Card facedown =
      board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  Card summoned = board.Place(opponent, LOCATION_HAND, Plain{});
  board.SummonByEffect(summoned).Trigger(spell).InPosition(POS_FACEUP_DEFENSE).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(facedown.IsPosition(POS_FACEUP_DEFENSE));
}

// The Xyz lets the other Mimighoul monsters attack directly while the opponent has a face-down
// monster; it destroys up to that many face-up cards, 1000 damage for each one destroyed.
TEST(Mimighoul, TheXyzDestroysByTheFacedownCount) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz, Plain{});
  Card member = board.Place(me, LOCATION_MZONE, kMimighoul);
  Card down = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  Card a = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card b = board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card c = board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_TRUE(member.IsHasEffect(EFFECT_DIRECT_ATTACK));
  EXPECT_FALSE(xyz.IsHasEffect(EFFECT_DIRECT_ATTACK));
  board.Activate(xyz)
      .Choose({a, b})
      .Meanwhile([&] { Duel::SendtoHand(b, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(c.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  Duel::SendtoGrave(down, REASON_RULE);
  Duel::ChangePosition(Duel::GetFieldGroup(opponent, LOCATION_MZONE), POS_FACEUP_ATTACK);
  EXPECT_FALSE(member.IsHasEffect(EFFECT_DIRECT_ATTACK));
}

// Xyz Summoned, it adds a Mimighoul card from the Deck.
TEST(Mimighoul, TheXyzSearchesWhenXyzSummoned) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
  Card m1 = board.Place(me, LOCATION_MZONE, Plain{.level = 1});
  Card m2 = board.Place(me, LOCATION_MZONE, Plain{.level = 1});
  board.Place(me, LOCATION_DECK, Plain{});
  Card found =
      board.Place(me, LOCATION_DECK, Plain{.type = TYPE_TRAP, .setcodes = {SET_MIMIGHOUL}});
  board.SpecialSummon(xyz).Choose({m1, m2}).Trigger(xyz).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(found, opponent));
  // Once per turn by name: a second copy Xyz Summoned this turn is offered nothing.
  Card second = board.Place(me, LOCATION_EXTRA, kXyz);
  Card m3 = board.Place(me, LOCATION_MZONE, Plain{.level = 1});
  Card m4 = board.Place(me, LOCATION_MZONE, Plain{.level = 1});
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_TRAP, .setcodes = {SET_MIMIGHOUL}});
  board.SpecialSummon(second).Choose({m3, m4}).NeverOffering(second).Resolve();
}

// The opponent chooses: the face-down monster turned face-up, or sent to the Graveyard with a draw
// of 2 for its owner, here the player.
TEST(Mimighoul, TheChoiceIsTheOpponents) {
  for (int way : {1, 2}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kChoice);
    Card mine = board.Place(opponent, LOCATION_MZONE, Plain{},
                            {.position = POS_FACEDOWN_DEFENSE, .owner = me});
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    Play play = board.Activate(trap).By(opponent).Option(aux::Stringid(kChoice, way + 1)).By(me);
    if (way == 1) (void)play.InPosition(POS_FACEUP_DEFENSE);
    play.Resolve();
    if (way == 1) {
      EXPECT_TRUE(mine.IsPosition(POS_FACEUP_DEFENSE));
    } else {
      EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 2);
    }
  }
  Board board;
  Card grave = board.Place(me, LOCATION_GRAVE, kChoice);
  Card copy = board.Place(me, LOCATION_DECK, kChoice);
  board.Activate(grave).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_DECK, kChoice);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kChoice)));
}

// Flipped in a Main Phase it banishes the top 3 cards, may summon a banished monster to the
// opponent's field, and goes to its controller's opponent; its Spells cannot be targeted by the
// opponent.
TEST(Mimighoul, TheBanisherBanishesSummonsAndGoesOver) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher, {.position = POS_FACEDOWN_DEFENSE});
  Card old = board.Place(me, LOCATION_REMOVED, Plain{});
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, Plain{});
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL});
  board.ChangePosition(me, banisher, POS_FACEUP_ATTACK).Choose({old}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 3);
  EXPECT_TRUE(old.IsControler(opponent) && old.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(banisher.IsControler(opponent));
  // Once per turn by name: a second copy flipped this turn stays with its controller.
  Card second = board.Place(me, LOCATION_MZONE, kBanisher, {.position = POS_FACEDOWN_DEFENSE});
  FlipFaceup(board, me, second);
  EXPECT_TRUE(second.IsControler(me));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 3);

  // From the hand it goes face-down to the opponent's field, once per turn by name.
  Board hand;
  Card from_hand = hand.Place(me, LOCATION_HAND, kBanisher);
  hand.Activate(from_hand).Resolve();
  EXPECT_TRUE(from_hand.IsControler(opponent) && from_hand.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(from_hand.IsSummonPlayer(me));
  EXPECT_TRUE(hand.WasShown(from_hand, me));
  EXPECT_FALSE(hand.CanActivate(hand.Place(me, LOCATION_HAND, kBanisher)));

  Board guarded({.turn_player = opponent});
  Card held = guarded.Place(me, LOCATION_MZONE, kBanisher);
  guarded.Place(me, LOCATION_SZONE, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card trap = guarded.Place(me, LOCATION_SZONE, Plain{.type = TYPE_TRAP | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
  Card monster = guarded.Place(opponent, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
  Ignition(monster, LOCATION_MZONE)
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD)))
      .Register();
  guarded.Activate(monster).Offering({held, trap}).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

// What the Reveal, the Xyz, the Choice and the Banisher take at resolution is declared for no
// player: here the cards are the opponent's.
TEST(Mimighoul, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kReveal);
    board.Place(opponent, LOCATION_DECK, kFlipper);
    board.Place(opponent, LOCATION_DECK, kBanisher);
    board.Activate(spell)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK);
          ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK);
          ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND);
        })
        .ChooseAny(2)
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card xyz = board.Place(opponent, LOCATION_EXTRA, kXyz);
    board.Place(opponent, LOCATION_DECK, kMimighoul);
    board.SummonByEffect(xyz, {.type = SUMMON_TYPE_XYZ})
        .Trigger(xyz)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(opponent, LOCATION_GRAVE, kChoice);
    board.Place(opponent, LOCATION_DECK, kChoice);
    board.Activate(trap)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card banisher =
        board.Place(opponent, LOCATION_MZONE, kBanisher, {.position = POS_FACEDOWN_DEFENSE});
    board.Fill(opponent, LOCATION_DECK, 3, Plain{});
    board.ChangePosition(opponent, banisher, POS_FACEUP_ATTACK)
        .Inspect([] {})  // the change of position itself
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_REMOVE, 3, opponent, LOCATION_DECK);
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_REMOVED);
        })
        .ChooseAny()
        .Resolve();
  }
}

}  // namespace
