#include "board.h"

namespace {

constexpr Passcode kSylph = 14108995, kWedju = 18046862, kInsect = 19877898;

// On the opponent's monster it shuts that monster down but searches nothing; once per turn by name.
TEST(Wedju, TheEquipShutsDownEitherPlayersMonster) {
  Board board;
  Card wedju = board.Place(me, LOCATION_HAND, kWedju);
  Card second = board.Place(me, LOCATION_HAND, kWedju);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_WEDJU}});
  board.Activate(wedju).Choose({theirs}).Resolve();
  EXPECT_EQ(wedju.GetEquipTarget(), theirs);
  EXPECT_TRUE(theirs.IsDisabled());
  EXPECT_FALSE(theirs.IsReleasable(opponent));
  EXPECT_FALSE(theirs.IsReleasableByEffect());
  EXPECT_FALSE(board.CanActivate(wedju));
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(second));

  Board theirs_turn({.turn_player = opponent});
  Card attacker = theirs_turn.Place(opponent, LOCATION_MZONE);
  theirs_turn.Equip(theirs_turn.Place(me, LOCATION_SZONE, kWedju), attacker);
  EXPECT_FALSE(theirs_turn.CanAttack(attacker));
}

// While it equips my monster it searches another Wedju card once per turn.
TEST(Wedju, TheEquipSearchesAnotherWedjuForItsOwnMonster) {
  Board board;
  Card wedju = board.Place(me, LOCATION_HAND, kWedju);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card same = board.Place(me, LOCATION_DECK, kWedju);
  Card other = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_WEDJU}});
  Card third = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_WEDJU}});
  board.Activate(wedju).Choose({mine}).Resolve();
  board.Activate(wedju)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Offering({other, third})
      .Choose({other})
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(other, opponent));
  EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.CanActivate(wedju));
}

// The burn follows the destruction of the equipped monster, not its return to the hand.
TEST(Wedju, TheEquipBurnsWhenTheEquippedMonsterIsDestroyed) {
  for (bool destroyed : {true, false}) {
    Board board;
    Card monster = board.Place(opponent, LOCATION_MZONE);
    Card wedju = board.Equip(board.Place(me, LOCATION_SZONE, kWedju), monster);
    if (destroyed) {
      // In the middle of an effect that goes on after it.
      Card after = board.Place(me, LOCATION_HAND);
      board.DestroyAmidEffect(me, monster, after).Trigger(wedju).Resolve();
    } else {
      board.SendToHand(me, monster).NeverOffering(wedju).Resolve();
    }
    EXPECT_TRUE(wedju.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), destroyed ? 7500 : 8000);
  }
}

// Back in the hand after its monster was destroyed, and destroyed by the GOAT rules when its next
// monster leaves before it resolves, it offers no burn: the destroyed monster was of its earlier
// life.
TEST(Wedju, TheEquipBurnsForNoMonsterOfAnEarlierLife) {
  Board board({.mode = DUEL_MODE_GOAT});
  Card monster = board.Place(opponent, LOCATION_MZONE);
  Card wedju = board.Equip(board.Place(me, LOCATION_SZONE, kWedju), monster);
  board.Destroy(me, monster).Trigger(wedju).Resolve();
  ASSERT_EQ(Duel::GetLP(opponent), 7500);
  board.SendToHand(me, wedju).Resolve();
  Card next = board.Place(opponent, LOCATION_MZONE);
  board.Activate(wedju)
      .Choose({next})
      .Meanwhile([&] { Duel::SendtoHand(next, REASON_EFFECT); })
      .NeverOffering(wedju)
      .Resolve();
  EXPECT_TRUE(wedju.IsLocation(LOCATION_GRAVE) && wedju.IsReason(REASON_LOST_TARGET));
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
}

TEST(Vernusylph, EarthMonstersIControlAreVernusylph) {
  Board board;
  board.Place(me, LOCATION_SZONE, kSylph, {.position = POS_FACEUP});
  Card mine = board.Place(me, LOCATION_MZONE);
  Card wind = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card hand = board.Place(me, LOCATION_HAND);
  EXPECT_TRUE(mine.IsSetCard(SET_VERNUSYLPH));
  EXPECT_FALSE(wind.IsSetCard(SET_VERNUSYLPH));
  EXPECT_FALSE(theirs.IsSetCard(SET_VERNUSYLPH));
  EXPECT_FALSE(hand.IsSetCard(SET_VERNUSYLPH));
}

// A hand effect of a Vernusylph monster that discards it with another card.
Card Sylph(Board& board, Plain plain = {.type = TYPE_EFFECT, .setcodes = {SET_VERNUSYLPH}}) {
  Card sylph = board.Place(me, LOCATION_HAND, plain);
  Vernusylph::AddSpSummonEffect(sylph, plain.code, {.target = true, .operation = [](const Call&) {
                                                      return Vernusylph::Outcome(false);
                                                    }});
  return sylph;
}

// Once per turn a copy pays the discard with the activating monster alone; two copies pay twice,
// and the first use shows which copy paid.
TEST(Vernusylph, TheCardPaysTheDiscardWithTheMonsterAlone) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kSylph, {.position = POS_FACEUP});
  Card second = board.Place(me, LOCATION_SZONE, kSylph, {.position = POS_FACEUP});
  Card partner = board.Place(me, LOCATION_HAND);
  Card a = Sylph(board, {.code = 900100001, .type = TYPE_EFFECT, .setcodes = {SET_VERNUSYLPH}});
  board.Activate(a).Yes().Choose({first}).Resolve();
  EXPECT_TRUE(a.IsReason(REASON_DISCARD));
  EXPECT_TRUE(partner.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(first.HasFlagEffect(kSylph));
  EXPECT_TRUE(board.WasShown(first));

  Card b = Sylph(board, {.code = 900100002, .type = TYPE_EFFECT, .setcodes = {SET_VERNUSYLPH}});
  board.Activate(b).Yes().Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(second.HasFlagEffect(kSylph));

  Card c = Sylph(board, {.code = 900100003, .type = TYPE_EFFECT, .setcodes = {SET_VERNUSYLPH}});
  board.Activate(c).Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_GRAVE));
}

// An EARTH monster in the hand is not a Vernusylph monster, so it pays as usual.
TEST(Vernusylph, AnEarthMonsterInTheHandPaysAsUsual) {
  Board board;
  board.Place(me, LOCATION_SZONE, kSylph, {.position = POS_FACEUP});
  Card partner = board.Place(me, LOCATION_HAND);
  Card earth = Sylph(board, {.code = 900100004, .type = TYPE_EFFECT});
  board.Activate(earth).Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_GRAVE));
}

// Only with the mark of the previous stage does it weaken every monster of the opponent.
TEST(UltimateInsect, TheSeventhStageWeakensOnlyWithTheMark) {
  Board board;
  Card insect = board.Place(me, LOCATION_MZONE, kInsect);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 1500, .defense = 1000});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500, .defense = 2000});
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  EXPECT_EQ(first.GetAttack(), 1500);
  insect.RegisterFlagEffect(kInsect, RESET_EVENT | RESETS_STANDARD);
  EXPECT_EQ(first.GetAttack(), 800);
  EXPECT_EQ(first.GetDefense(), 300);
  EXPECT_EQ(second.GetAttack(), 0);
  EXPECT_EQ(second.GetDefense(), 1300);
  EXPECT_EQ(mine.GetAttack(), 1500);
}

}  // namespace
