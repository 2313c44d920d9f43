#include "board.h"

namespace {

constexpr Passcode kGuard = 11375683, kReviver = 12678601, kTurner = 19671102, kSender = 24158464,
                   kCalled = 94365540, kSearched = 59490397;

constexpr Lying kFacedown = {.position = POS_FACEDOWN_DEFENSE};
const Plain kTindangle = {.type = TYPE_EFFECT | TYPE_FLIP, .setcodes = {SET_TINDANGLE}};
const Plain kSpell = {.type = TYPE_SPELL};

// A Tindangle Link Monster with a procedure of one material.
Card TindangleLink(Board& board) {
  Card link = board.Place(me, LOCATION_EXTRA,
                          {.type = TYPE_LINK | TYPE_EFFECT,
                           .setcodes = {SET_TINDANGLE},
                           .level = 1,
                           .markers = LINK_MARKER_BOTTOM});
  Link::AddProcedure(link, {.min = 1, .max = 1});
  return link;
}

// Flipped, the guard calls the named monster from the Deck, the first there without a choice, and
// shields my Tindangle monsters from battle; Normal Summoned face-up or turned face-down again, it
// does not.
TEST(Tindangle, TheGuardCallsItsPartnerAndShieldsOnlyAfterAFlip) {
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard, kFacedown);
  Card called = board.Place(me, LOCATION_DECK, kCalled);
  board.Place(me, LOCATION_DECK, kCalled);
  board.Reposition(guard).Trigger(guard).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE) && called.IsFaceup() && called.IsControler(me));
  Card ally = board.Place(me, LOCATION_MZONE, kTindangle);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  board.EndTurn().Resolve();
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, ally).Resolve();
  EXPECT_TRUE(ally.IsLocation(LOCATION_MZONE));
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  board.ChangePosition(opponent, guard, POS_FACEDOWN_DEFENSE).Resolve();
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), ally).Resolve();
  EXPECT_TRUE(ally.IsLocation(LOCATION_GRAVE));

  Board summoned({.turn_player = opponent});
  summoned.Place(me, LOCATION_MZONE, kGuard);
  Card unshielded = summoned.Place(me, LOCATION_MZONE, kTindangle);
  summoned.Attack(summoned.Place(opponent, LOCATION_MZONE, {.attack = 3000}), unshielded).Resolve();
  EXPECT_TRUE(unshielded.IsLocation(LOCATION_GRAVE));
}

// As Tindangle Link Material the guard searches the named card and then sends a Spell or Trap; with
// the named card the only Spell or Trap in the Deck it is not offered.
TEST(Tindangle, TheGuardSearchesAndSendsAsLinkMaterial) {
  Board board;
  Card link = TindangleLink(board);
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card searched = board.Place(me, LOCATION_DECK, kSearched);
  for (Card spell : Duel::GetFieldGroup(me, LOCATION_DECK)) {
    if (spell != searched) Duel::SendtoGrave(spell, REASON_RULE);
  }
  board.SpecialSummon(link).Choose({guard}).NeverOffering(guard).Resolve();

  Board second;
  Card link2 = TindangleLink(second);
  Card guard2 = second.Place(me, LOCATION_MZONE, kGuard);
  Card searched2 = second.Place(me, LOCATION_DECK, kSearched);
  Group spells = Duel::GetFieldGroup(me, LOCATION_DECK).RemoveCard(searched2);
  second.SpecialSummon(link2)
      .Choose({guard2})
      .Trigger(guard2)
      .Choose({searched2})
      .Offering({spells.GetFirst(), spells[1], spells[2], spells[3], spells[4]})
      .Choose({spells.GetFirst()})
      .Resolve();
  EXPECT_TRUE(searched2.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(second.WasShown(searched2, opponent));
  EXPECT_TRUE(spells.GetFirst().IsLocation(LOCATION_GRAVE));
  Card again = second.Place(me, LOCATION_MZONE, kGuard);
  second.Place(me, LOCATION_DECK, kSearched);
  second.SpecialSummon(TindangleLink(second)).Choose({again}).NeverOffering(again).Resolve();
}

// Sent from the hand or the Deck, the reviver brings back another Tindangle face-down; from the
// field it does not trigger, and a card of its own name is no target.
TEST(Tindangle, TheReviverRevivesFaceDownWhenSentFromTheHandOrDeck) {
  for (Location from : {LOCATION_HAND, LOCATION_DECK}) {
    Board board;
    Card reviver = board.Place(me, from, kReviver);
    board.Place(me, LOCATION_GRAVE, kReviver);
    Card revived = board.Place(me, LOCATION_GRAVE, kTindangle);
    board.Place(me, LOCATION_GRAVE, Plain{});
    Card watcher = board.PlaceTargetWatcher(opponent);
    board.SendToGrave(me, reviver)
        .Trigger(reviver)
        .Offering({revived})
        .Choose({revived})
        .Respond(watcher)
        .Resolve();
    EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE) && revived.IsControler(me));
    EXPECT_EQ(revived.GetPosition(), POS_FACEDOWN_DEFENSE);
    EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
    Card second = board.Place(me, from, kReviver);
    board.Place(me, LOCATION_GRAVE, kTindangle);
    board.SendToGrave(me, second).NeverOffering(second).Resolve();
  }
  Board field;
  Card placed = field.Place(me, LOCATION_MZONE, kReviver);
  field.Place(me, LOCATION_GRAVE, kTindangle);
  field.Destroy(opponent, placed).NeverOffering(placed).Resolve();

  Board amid;  // sent amid an effect that goes on, it still answers once that effect is over
  Card sent = amid.Place(me, LOCATION_HAND, kReviver);
  Card back = amid.Place(me, LOCATION_GRAVE, kTindangle);
  amid.SendToGraveAmidEffect(me, sent, amid.Place(me, LOCATION_HAND, Plain{}))
      .Trigger(sent)
      .Choose({back})
      .Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_MZONE));
}

// The target that left the Graveyard and came back while the link waits is a new card: it stays.
TEST(Tindangle, TheReviverLeavesATargetThatLeftTheGraveyardAndCameBack) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  Card revived = board.Place(me, LOCATION_GRAVE, kTindangle);
  board.SendToGrave(me, reviver)
      .Trigger(reviver)
      .Choose({revived})
      .Meanwhile([revived] {
        Duel::Remove(revived, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoGrave(revived, REASON_EFFECT | REASON_RETURN);
      })
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_GRAVE));
}

// Flipped it sends a Spell or Trap from the Deck; as a Tindangle's Link Material it gives that
// monster two more attacks.
TEST(Tindangle, TheReviverSendsWhenFlippedAndGivesExtraAttacks) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver, kFacedown);
  Group deck = Duel::GetFieldGroup(me, LOCATION_DECK);
  board
      .Do(me,
          [&](const Call&) {
            Duel::ChangePosition(reviver, POS_FACEUP_DEFENSE);
            Duel::Damage(opponent, 100, REASON_EFFECT);
          })
      .Trigger(reviver)
      .Choose({deck.GetFirst()})
      .Resolve();
  EXPECT_TRUE(deck.GetFirst().IsLocation(LOCATION_GRAVE));
  Card copy = board.Place(me, LOCATION_MZONE, kReviver, kFacedown);
  board.Reposition(copy).NeverOffering(copy).Resolve();

  Card link = TindangleLink(board);
  board.SpecialSummon(link).Choose({reviver}).Resolve();
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0},
                            {.position = POS_FACEUP_DEFENSE});
  board.Attack(link, target).Resolve();
  board.Attack(link).Resolve();
  board.Attack(link).Resolve();
  EXPECT_FALSE(board.CanAttack(link));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 100 - 2 * link.GetAttack());
}

// A Tindangle name may be discarded once per turn by each player, whichever copy asks; a new turn
// allows it again. The monster is turned between face-up Attack and face-down Defense.
TEST(Tindangle, TheTurnerDiscardsEachNameOncePerTurn) {
  Board board;
  Card turner = board.Place(me, LOCATION_SZONE, kTurner, {.position = POS_FACEUP});
  Card copy = board.Place(me, LOCATION_SZONE, kTurner, {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_MZONE, Plain{});
  Card first = board.Place(me, LOCATION_HAND, kSender);
  Card same = board.Place(me, LOCATION_HAND, kSender);
  board.Activate(turner).Choose({first}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(monster.GetPosition(), POS_FACEDOWN_DEFENSE);
  EXPECT_FALSE(board.CanActivate(turner) || board.CanActivate(copy));
  Card other = board.Place(me, LOCATION_HAND, kReviver);
  board.Activate(copy).Offering({other}).Choose({other}).Decline(other).Resolve();
  EXPECT_EQ(monster.GetPosition(), POS_FACEUP_ATTACK);
  board.EndTurn().Resolve();
  EXPECT_TRUE(same.IsLocation(LOCATION_HAND));
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(turner));
}

TEST(Tindangle, TheTurnerDoesNothingOnceItHasLeft) {
  Board board;
  Card turner = board.Place(me, LOCATION_SZONE, kTurner, {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_MZONE, Plain{});
  Card discarded = board.Place(me, LOCATION_HAND, kSender);
  board.Activate(turner).Meanwhile([&] { Duel::Destroy(turner, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_HAND));
  EXPECT_EQ(monster.GetPosition(), POS_FACEUP_ATTACK);
}

TEST(Tindangle, TheTurnerListsEachPlayersNamesApart) {
  Board board({.turn_player = opponent});
  Card theirs = board.Place(opponent, LOCATION_SZONE, kTurner, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_HAND, kSender);
  board.Activate(theirs).Resolve();
  board.EndTurn().Resolve();
  // Their list is emptied by the new turn anyway; mine was never touched.
  Card mine = board.Place(me, LOCATION_SZONE, kTurner, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_HAND, kSender);
  EXPECT_TRUE(board.CanActivate(mine));
}

// Neither a face-up Defense nor a face-down Attack monster can be turned, nor a card discarded that
// is no Tindangle.
TEST(Tindangle, TheTurnerNeedsATurnableMonsterAndATindangle) {
  Board board;
  Card turner = board.Place(me, LOCATION_SZONE, kTurner, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_HAND, kSender);
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_FLIP});
  EXPECT_FALSE(board.CanActivate(turner));
  Card attack = board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_TRUE(board.CanActivate(turner));
  Duel::SendtoGrave(Duel::GetFieldGroup(me, LOCATION_HAND).Filter([](Card c) {
    return c.IsSetCard(SET_TINDANGLE);
  }),
                    REASON_RULE);
  EXPECT_FALSE(board.CanActivate(turner));
  EXPECT_TRUE(attack.IsFaceup());
}

// Discarding another card, the sender sends a Tindangle of another name from the Deck and comes out
// face-down; once per turn.
TEST(Tindangle, TheSenderSendsAndSetsItself) {
  Board board;
  Card sender = board.Place(me, LOCATION_HAND, kSender);
  Card cost = board.Place(me, LOCATION_HAND, Plain{});
  board.Place(me, LOCATION_DECK, kSender);
  Card sent = board.Place(me, LOCATION_DECK, kTindangle);
  board.Activate(sender).Choose({cost}).Offering({sent}).Choose({sent}).Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(sender.GetPosition(), POS_FACEDOWN_DEFENSE);
  Card second = board.Place(me, LOCATION_HAND, kSender);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Place(me, LOCATION_DECK, kTindangle);
  EXPECT_FALSE(board.CanActivate(second));
}

// Sent away from the hand before it resolves, it stays where it went; the send stands.
TEST(Tindangle, TheSenderStaysOnceItLeftTheHand) {
  Board board;
  Card sender = board.Place(me, LOCATION_HAND, kSender);
  Card cost = board.Place(me, LOCATION_HAND, Plain{});
  Card sent = board.Place(me, LOCATION_DECK, kTindangle);
  board.Activate(sender)
      .Choose({cost})
      .Meanwhile([&] { Duel::SendtoGrave(sender, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(sender.IsLocation(LOCATION_GRAVE));
}

// Flipped, it takes a Flip monster of another name from the Deck to the hand or, at my choice, to
// the Graveyard; one that cannot go to the hand may still be sent.
TEST(Tindangle, TheSenderFindsAFlipMonsterForTheHandOrTheGraveyard) {
  for (bool to_hand : {true, false}) {
    Board board;
    Card sender = board.Place(me, LOCATION_MZONE, kSender, kFacedown);
    board.Place(me, LOCATION_DECK, kSender);
    board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
    Card flip = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_FLIP});
    board.Reposition(sender)
        .Trigger(sender)
        .Offering({flip})
        .Choose({flip})
        .Option(to_hand ? 0 : 1)
        .Resolve();
    EXPECT_TRUE(flip.IsLocation(to_hand ? LOCATION_HAND : LOCATION_GRAVE)) << to_hand;
  }
  Board board;
  Card sender = board.Place(me, LOCATION_MZONE, kSender, kFacedown);
  Card flip = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_FLIP});
  board.Affect(flip, EFFECT_CANNOT_TO_HAND);
  board.Reposition(sender).Trigger(sender).Choose({flip}).Resolve();
  EXPECT_TRUE(flip.IsLocation(LOCATION_GRAVE));
  Card copy = board.Place(me, LOCATION_MZONE, kSender, kFacedown);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_FLIP});
  board.Reposition(copy).NeverOffering(copy).Resolve();
}

}  // namespace
