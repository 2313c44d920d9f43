/*
 * Scripted duels cover the summoning limits, field dependence, attack locks and once-per-turn uses
 * of kDragon and kEnd, the exchange made by kSearch, and the draw replacement of kWorld. A test
 * sets up zones, asks the Can... queries where a refusal is expected, and runs a Play to Resolve
 * before reading locations and counts. kWorld goes into the Field Zone first in most kDragon
 * cases, since kDragon does not survive Settle without that field. Refusals are usually checked
 * with the other requirements met, so that one rule alone explains them; keep those extra cards
 * when changing a test.
 */
#include "board.h"

namespace {

// kBanishedForTheEnd is what kEnd banishes for its summon, whereas kDragon accepts a generic
// Malefic card from the Extra Deck.
constexpr Passcode kEnd = 1710476, kDragon = 16958382, kSearch = 18378992, kWorld = 27564031,
                   kBanishedForTheEnd = 1546123;

const Plain kMalefic = {.setcodes = {SET_MALEFIC}};
const Plain kExtraMalefic = {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION,
                             .setcodes = {SET_MALEFIC}};
// Carries no SET_MALEFIC, so its return by kDragon cannot depend on that setcode.
const Plain kLevel8Synchro = {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_SYNCHRO, .level = 8};

// By banishing a Malefic card from the Extra Deck, and only then; never while another copy is
// face-up, and never by another effect.
TEST(Malefic, TheDragonComesOutByBanishingAMaleficFromTheExtraDeck) {
  Board board;
  board.Place(me, LOCATION_FZONE, kWorld);
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  // A Fusion Monster without the setcode: the Extra Deck is not empty, yet nothing in it can pay
  // for the summon.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_FUSION});
  EXPECT_FALSE(board.CanSpecialSummon(dragon));
  Card banished = board.Place(me, LOCATION_EXTRA, kExtraMalefic);
  board.SpecialSummon(dragon).Choose({banished}).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE) && banished.IsLocation(LOCATION_REMOVED));
  // Supplies a fresh card to banish, so the second copy is refused because of the face-up first
  // one and not for lack of a cost.
  board.Place(me, LOCATION_EXTRA, kExtraMalefic);
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, kDragon)));
  Card grave = board.Place(me, LOCATION_GRAVE, kDragon);
  // Ignoring the revive limit rules that limit out as the reason for the refusal.
  EXPECT_FALSE(grave.IsCanBeSpecialSummoned(Effect(), me, {.ignore_revive_limit = true}));
}

// It falls without the Malefic Field Spell face-up, but the other one stands beside any face-up
// Field Spell, even the opponent's.
TEST(Malefic, EachFallsWithoutItsFieldSpell) {
  // One case per row. A field of 0 means that kWorld is absent: for kDragon nothing is placed,
  // while for kEnd a plain Field Spell is placed instead. The position is that of the field card,
  // and rows that leave it out get a face-up one.
  struct Row {
    Passcode monster;
    Player field_owner;
    Passcode field;
    bool stays;
    Position position = POS_FACEUP;
  };
  for (auto [monster, field_owner, field, stays, position] :
       {Row{kDragon, me, kWorld, true}, Row{kDragon, opponent, kWorld, true},
        Row{kDragon, me, 0, false}, Row{kDragon, me, kWorld, false, POS_FACEDOWN},
        Row{kEnd, opponent, 0, true}, Row{kEnd, me, kWorld, true},
        Row{kEnd, me, kWorld, false, POS_FACEDOWN}}) {
    Board board;
    // Row{kEnd, opponent, 0, true} gets a plain Field Spell on the opponent's side, while
    // Row{kDragon, me, 0, false} gets no field at all and its owner entry goes unused.
    if (field) {
      board.Place(field_owner, LOCATION_FZONE, field, {.position = position});
    } else if (monster == kEnd) {
      board.Place(field_owner, LOCATION_FZONE, Plain{.type = TYPE_SPELL | TYPE_FIELD});
    }
    Card card = board.Place(me, LOCATION_MZONE, monster);
    // The monster is placed directly, not summoned, so the board has to settle before its
    // self-destruction shows.
    board.Settle().Resolve();
    EXPECT_EQ(card.IsLocation(LOCATION_MZONE), stays) << monster;
  }
  // kEnd with no Field Spell whatever needs its own board, because a 0 in the table still gives
  // kEnd one.
  Board board;
  Card end = board.Place(me, LOCATION_MZONE, kEnd);
  board.Settle().Resolve();
  EXPECT_TRUE(end.IsLocation(LOCATION_GRAVE));

  // The Dragon also stands while the field is that Field Spell's by another effect.
  Board applying;
  // No Field Spell card is placed here; the changed environment alone must satisfy kDragon, even
  // when the opponent applies it.
  applying.Affect(opponent, EFFECT_CHANGE_ENVIRONMENT, kWorld);
  Card dragon = applying.Place(me, LOCATION_MZONE, kDragon);
  applying.Settle().Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
}

TEST(Malefic, TheDragonReturnsABanishedSynchroAndMaySummonIt) {
  Board board;
  board.Place(me, LOCATION_FZONE, kWorld);
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  // The activation sends this card from the Deck to the Graveyard. It is the single candidate, so
  // the chain below has no Choose for it.
  Card cost = board.Place(me, LOCATION_DECK, kMalefic);
  Plain level7 = kLevel8Synchro;
  // A near miss among the banished cards: one Level too low to be returned.
  level7.level = 7;
  board.Place(me, LOCATION_REMOVED, level7);
  Card synchro = board.Place(me, LOCATION_REMOVED, kLevel8Synchro);
  board.Activate(dragon).Yes().Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  // The lock reaches a monster that was there before the effect as well as the one it has just
  // summoned; kDragon itself stays free to attack.
  EXPECT_FALSE(board.CanAttack(other));
  EXPECT_FALSE(board.CanAttack(synchro));
  EXPECT_TRUE(board.CanAttack(dragon));
}

TEST(Malefic, TheDragonReturnsOncePerTurn) {
  Board board;
  board.Place(me, LOCATION_FZONE, kWorld);
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  // Two of each leave one Malefic card to send and one Synchro to return after the first use, so
  // the final refusal comes from the once-per-turn limit.
  board.Fill(me, LOCATION_DECK, 2, kMalefic);
  board.Fill(me, LOCATION_REMOVED, 2, kLevel8Synchro);
  // The two choices are the card sent from the Deck and the Synchro returned; No then declines its
  // summon.
  board.Activate(dragon).ChooseAny().ChooseAny().No().Resolve();
  EXPECT_FALSE(board.CanActivate(dragon));
}

// Declined, the Synchro stays in the Extra Deck; the attack lock holds anyway.
TEST(Malefic, TheDragonsLockHoldsWhenNothingIsSummoned) {
  Board board;
  board.Place(me, LOCATION_FZONE, kWorld);
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_DECK, kMalefic);
  Card synchro = board.Place(me, LOCATION_REMOVED, kLevel8Synchro);
  board.Activate(dragon).No().Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  // With kDragon gone the other monster still cannot attack, so the lock does not depend on
  // kDragon remaining on the field.
  board.SendToGrave(me, dragon).Resolve();
  EXPECT_FALSE(board.CanAttack(other));
}

TEST(Malefic, TheEndAloneAttacksAndIsTheOnlyMaleficOnTheField) {
  Board board;
  // One field serves both monsters: kEnd accepts any face-up Field Spell, and kDragon accepts
  // kWorld on either side.
  board.Place(opponent, LOCATION_FZONE, kWorld);
  Card end = board.Place(me, LOCATION_HAND, kEnd);
  Card banished = board.Place(me, LOCATION_EXTRA, kBanishedForTheEnd);
  // Kept unspent for kDragon, so that its refusal below is caused by the face-up kEnd and not by a
  // missing cost.
  Card spare = board.Place(me, LOCATION_EXTRA, kExtraMalefic);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  board.SpecialSummon(end).Choose({banished}).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  EXPECT_FALSE(board.CanSpecialSummon(dragon)) << "a second face-up Malefic monster";
  // Under the rule that lifts it, a second one may join.
  board.Affect(me, 75223115);
  board.SpecialSummon(dragon).Choose({spare}).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE) && end.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.CanAttack(end));
  // Being let onto the field beside kEnd does not free kDragon from the attack lock.
  EXPECT_FALSE(board.CanAttack(other) || board.CanAttack(dragon));
}

TEST(Malefic, TheEndKeepsTheOpponentsMaleficOut) {
  // It is the opponent's turn, with their field and a card to banish in place, so the kEnd across
  // the table is what stops the summon.
  Board board({.turn_player = opponent});
  board.Place(opponent, LOCATION_FZONE, kWorld);
  board.Place(me, LOCATION_MZONE, kEnd);
  Card theirs = board.Place(opponent, LOCATION_HAND, kDragon);
  board.Place(opponent, LOCATION_EXTRA, kExtraMalefic);
  EXPECT_FALSE(board.CanSpecialSummon(theirs));
}

TEST(Malefic, TheSearchTakesTwoOtherNames) {
  Board board;
  Card search = board.Place(me, LOCATION_HAND, kSearch);
  Card a = board.Place(me, LOCATION_GRAVE, {.code = 990300001, .setcodes = {SET_MALEFIC}});
  Card b = board.Place(me, LOCATION_GRAVE, {.code = 990300002, .setcodes = {SET_MALEFIC}});
  // Neither this copy of kSearch nor the next card, which shares its code with a, counts as a name
  // to add.
  board.Place(me, LOCATION_DECK, kSearch);
  board.Place(me, LOCATION_DECK, {.code = 990300001, .setcodes = {SET_MALEFIC}});
  Card c = board.Place(me, LOCATION_DECK, {.code = 990300003, .setcodes = {SET_MALEFIC}});
  Card c2 = board.Place(me, LOCATION_DECK, {.code = 990300003, .setcodes = {SET_MALEFIC}});
  // The Deck now offers codes 990300003 twice and nothing else that counts, which is one name
  // where two are needed. Adding 990300004 as d makes the activation possible.
  EXPECT_FALSE(board.CanActivate(search)) << "one name left";
  Card d = board.Place(me, LOCATION_DECK, {.code = 990300004, .setcodes = {SET_MALEFIC}});
  // Both copies of 990300003 are offered, but the pair taken must have different names, hence c
  // with d.
  board.Activate(search).Choose({a, b}).Offering({c, c2, d}).Choose({c, d}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_REMOVED) && b.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(c.IsLocation(LOCATION_HAND) && d.IsLocation(LOCATION_HAND));
  // Two new names in the Graveyard and two in the Deck would pay for and feed another search, so
  // the second copy is refused because one was already used this turn.
  board.Place(me, LOCATION_GRAVE, {.code = 990300005, .setcodes = {SET_MALEFIC}});
  board.Place(me, LOCATION_GRAVE, {.code = 990300006, .setcodes = {SET_MALEFIC}});
  board.Place(me, LOCATION_DECK, {.code = 990300007, .setcodes = {SET_MALEFIC}});
  board.Place(me, LOCATION_DECK, {.code = 990300008, .setcodes = {SET_MALEFIC}});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSearch)));
}

// In the Draw Phase the opponent adds one of three revealed Malefic cards at random, in place of
// the draw.
TEST(Malefic, TheWorldReplacesTheDrawWithARandomMalefic) {
  Board board({.turn_player = opponent});
  Card world = board.Place(me, LOCATION_FZONE, kWorld);
  Group three = board.Fill(me, LOCATION_DECK, 3, kMalefic);
  // Counted after the Deck is filled and before the turn passes: ending at deck - 1 shows that the
  // added card took the place of the normal draw instead of joining it.
  int deck = Duel::GetFieldGroupCount(me, LOCATION_DECK);
  board.EndTurn().Trigger(world).Choose(three).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), deck - 1);
  // The pick is random, so the test asks that exactly one of the three reached the hand, not which
  // one.
  EXPECT_EQ(three.Filter([](Card c) { return c.IsLocation(LOCATION_HAND); }).size(), 1);
  EXPECT_TRUE(board.WasShown(three[2], opponent));
}

// Replacing a draw of two, one resolution searches and the turn's draw is none.
TEST(Malefic, TheWorldReplacesADrawOfTwoWithOneSearch) {
  Board board({.turn_player = opponent});
  Card world = board.Place(me, LOCATION_FZONE, kWorld);
  // A replacement made once per card drawn would leave two cards in hand, and one that replaced a
  // single draw would leave an extra card. A hand of one excludes both.
  board.Affect(me, EFFECT_DRAW_COUNT, [](Effect) { return 2; });
  Group three = board.Fill(me, LOCATION_DECK, 3, kMalefic);
  board.EndTurn().Trigger(world).Choose(three).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// Once it has left, nothing is added, but the draw stays replaced.
TEST(Malefic, TheWorldAddsNothingOnceItHasLeft) {
  Board board({.turn_player = opponent});
  Card world = board.Place(me, LOCATION_FZONE, kWorld);
  board.Fill(me, LOCATION_DECK, 3, kMalefic);
  // No Choose follows, because kWorld is destroyed before its effect resolves and nothing is
  // revealed. The empty hand also shows that the normal draw did not come back.
  board.EndTurn()
      .Trigger(world)
      .Meanwhile([world] { Duel::Destroy(world, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Malefic, TheWorldMayBeDeclinedAndNeedsThree) {
  {
    Board board({.turn_player = opponent});
    Card world = board.Place(me, LOCATION_FZONE, kWorld);
    board.Fill(me, LOCATION_DECK, 3, kMalefic);
    board.EndTurn().Decline(world).Resolve();
    // This one card is the normal draw, which goes ahead when the replacement is declined.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  }
  {
    Board board({.turn_player = opponent});
    Card world = board.Place(me, LOCATION_FZONE, kWorld);
    // One card short of the three that have to be revealed.
    board.Fill(me, LOCATION_DECK, 2, kMalefic);
    board.EndTurn().NeverOffering(world).Resolve();
  }
  // With no normal draw of its player's to replace, it is not offered.
  Board board({.turn_player = opponent});
  Card world = board.Place(me, LOCATION_FZONE, kWorld);
  board.Affect(me, EFFECT_DRAW_COUNT, [](Effect) { return 0; });
  // Enough cards to reveal, so the missing draw is what keeps kWorld from being offered.
  board.Fill(me, LOCATION_DECK, 3, kMalefic);
  board.EndTurn().NeverOffering(world).Resolve();
}

// What the Dragon returns, what the Search adds and what the World adds are declared for no player:
// here the cards are the opponent's.
TEST(Malefic, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    board.Place(opponent, LOCATION_FZONE, kWorld);
    Card dragon = board.Place(opponent, LOCATION_MZONE, kDragon);
    board.Place(opponent, LOCATION_DECK, kMalefic);
    board.Place(opponent, LOCATION_REMOVED, kLevel8Synchro);
    // Inspect runs before the banished Synchro is returned, while the activation's declaration can
    // still be read.
    board.Activate(dragon)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOEXTRA, 1, PLAYER_0, LOCATION_REMOVED); })
        .No()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card search = board.Place(opponent, LOCATION_HAND, kSearch);
    Card a = board.Place(opponent, LOCATION_GRAVE, {.code = 990300001, .setcodes = {SET_MALEFIC}});
    Card b = board.Place(opponent, LOCATION_GRAVE, {.code = 990300002, .setcodes = {SET_MALEFIC}});
    board.Place(opponent, LOCATION_DECK, {.code = 990300003, .setcodes = {SET_MALEFIC}});
    board.Place(opponent, LOCATION_DECK, {.code = 990300004, .setcodes = {SET_MALEFIC}});
    // The first Choose pays with the Graveyard cards. Inspect sits between it and the choice from
    // the Deck, so the two cards are declared before they are known.
    board.Activate(search)
        .Choose({a, b})
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 2, PLAYER_0, LOCATION_DECK); })
        .ChooseAny(2)
        .Resolve();
  }
  {
    // Here the turn starts with me, so ending it brings on the opponent's Draw Phase, where their
    // kWorld triggers.
    Board board;
    Card world = board.Place(opponent, LOCATION_FZONE, kWorld);
    Group three = board.Fill(opponent, LOCATION_DECK, 3, kMalefic);
    // Three cards are revealed, but the declaration names one, the number that will reach the
    // hand.
    board.EndTurn()
        .Trigger(world)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Choose(three)
        .Resolve();
  }
}

}  // namespace
