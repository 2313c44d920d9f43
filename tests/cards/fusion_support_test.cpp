/*
 * Covers cards that serve Fusion Summons from the side: they add materials or the basic spell to
 * the hand, summon a small Fusion Monster outright, or bring banished monsters back. Spend
 * prepares materials with a recorded reason, and kBasicSpell stands for any card treated as the
 * basic spell through its alias. The tests follow a card from the place it is found to the hand or
 * field, then check the costs, locks and turn limits left behind. The last one instead looks at
 * what an activation declares before it resolves.
 */
#include "board.h"

namespace {

constexpr Plain kBasicSpell = {.alias = CARD_POLYMERIZATION, .type = TYPE_SPELL};

// A monster in the Graveyard that was sent there for that reason.
Card Spend(Board& board, Reason reason = REASON_FUSION | REASON_MATERIAL) {
  // The monster starts in the hand and is really moved, so that it carries a reason and the turn
  // of the move. Cards that recover materials go by these, and not merely by its being in the
  // Graveyard.
  Card monster = board.Place(me, LOCATION_HAND);
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(monster, REASON_EFFECT | reason); }).Resolve();
  return monster;
}

TEST(FusionSupport, ANamedMaterialIsAddedAndItsNameLockedForTheTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 17194258);
  Card king = board.Place(me, LOCATION_GRAVE, CARD_KING_KNIGHT);
  Card copy = board.Place(me, LOCATION_MZONE, CARD_KING_KNIGHT);
  // Gives the copy something to activate, so that the name lock can be checked on a card that is
  // already on the field.
  Quick(copy, LOCATION_MZONE).Does(action::Recover(100)).Register();
  Card other = board.Place(me, LOCATION_HAND);
  // This Fusion Monster accepts any monsters but names none, so it gives the spell nothing to look
  // for.
  Fusion::AddProcMixN(board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION}), &Card::IsMonster, 2);
  EXPECT_FALSE(board.CanActivate(spell));
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Fusion::AddProcMix(fusion, {CARD_KING_KNIGHT, CARD_JACK_KNIGHT});
  Card jack = board.Place(me, LOCATION_DECK, CARD_JACK_KNIGHT);
  // The named cards are sought in the Graveyard and in the Deck alike, hence both are offered.
  board.Activate(spell).Choose(fusion).Offering({king, jack}).Choose(king).Resolve();
  EXPECT_TRUE(king.IsLocation(LOCATION_HAND) && board.WasShown(king) && board.WasShown(fusion));
  // The lock goes by name: it stops the added card from being summoned or set, and also stops the
  // other copy's effect.
  EXPECT_FALSE(board.CanSummon(king) || board.CanSet(king) || board.CanActivate(copy));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, king));
  EXPECT_TRUE(board.CanSummon(other));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 17194258)));  // though Jack is left
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(copy) && Duel::IsPlayerCanSpecialSummon(me, king));
}

TEST(FusionSupport, ASmallFusionComesWithoutMaterialsForOneTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 1845204);
  // Level 6 is just over the limit and the Level 5 monster below is just within it.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 6});
  EXPECT_FALSE(board.CanActivate(spell));
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 5});
  fusion.EnableReviveLimit();
  board.Activate(spell).Resolve();
  // The summon completes the procedure, which matters for a monster under the revive limit:
  // without that it could not be revived later.
  EXPECT_TRUE(fusion.IsFusionSummoned() && fusion.IsStatus(STATUS_PROC_COMPLETE));
  EXPECT_TRUE(fusion.IsControler(me));
  // A second Level 5 target rules out an empty choice as the reason for the refusal.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 5});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 1845204)));  // one a turn
  // The single activation cost 1000 life points, and the refused copy cost nothing.
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_FALSE(board.CanAttack(fusion));
  board.EndTurn().Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE) && fusion.IsReason(REASON_DESTROY));
}

TEST(FusionSupport, RecoveryNeedsBothTargetsButAddsWhicheverStays) {
  for (bool both_stay : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 18511384);
    Card basic = board.Place(me, LOCATION_GRAVE, kBasicSpell);
    board.Place(me, LOCATION_GRAVE, kBasicSpell);
    // A monster used as Synchro Material does not count as a target, even with two basic spells
    // already in the Graveyard.
    Spend(board, REASON_SYNCHRO | REASON_MATERIAL);
    EXPECT_FALSE(board.CanActivate(spell));
    Card material = Spend(board);
    board.Activate(spell)
        .By(me)
        .Choose(basic)
        .Meanwhile([&] {
          // One target leaves before resolution. The material is still added, and the other basic
          // spell does not take the missing one's place.
          if (!both_stay) Duel::Remove(basic, POS_FACEUP, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_TRUE(material.IsLocation(LOCATION_HAND) && board.WasShown(material, opponent));
    EXPECT_EQ(basic.IsLocation(LOCATION_HAND), both_stay);
  }
}

TEST(FusionSupport, OnlyTheFieldSpellSearchesTheGraveyardToo) {
  Board board;
  Card search = board.Place(me, LOCATION_HAND, 26902560);
  Card field = board.Place(me, LOCATION_HAND, 22829942);
  Card buried = board.Place(me, LOCATION_GRAVE, kBasicSpell);
  EXPECT_FALSE(board.CanActivate(search));
  Card in_deck = board.Place(me, LOCATION_DECK, kBasicSpell);
  board.Activate(search).Resolve();
  EXPECT_TRUE(in_deck.IsLocation(LOCATION_HAND));
  board.Activate(field).Resolve();
  // The first activation only put the card on the field; this one uses its effect. The discard is
  // paid before the search, so the card just discarded is already in the Graveyard and is offered
  // too.
  board.Activate(field).Choose(in_deck).Offering({buried, in_deck}).Choose(buried).Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_HAND) && in_deck.IsReason(REASON_DISCARD));
  // The hand still holds a card to discard and the Graveyard still holds a basic spell, so it is
  // the turn limit that refuses.
  EXPECT_FALSE(board.CanActivate(field));
}

TEST(FusionSupport, TheFieldSpellRecoversOnlyThisTurnsMaterials) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, 22829942);
  Spend(board);
  board.EndTurn().Decline(field).Resolve();
  // This monster is spent in the following turn, so it alone is offered at that turn's end. The
  // one spent earlier no longer qualifies.
  Card recent = Spend(board);
  board.EndTurn().Trigger(field).Offering({recent}).Resolve();
  EXPECT_TRUE(recent.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(recent));
}

TEST(FusionSupport, BanishedMonstersReturnAsFarAsEachSideHasRoom) {
  struct Case {
    int occupied;
    bool one_at_a_time;
    int returning;
    int banished = 2;
  };
  // With five zones, three occupied leave room for two of my three monsters, and five leave none.
  // The one_at_a_time case allows a single return despite empty zones. The last case has no
  // face-up banished monster on the opponent's side, and my three still return.
  for (auto [occupied, one_at_a_time, returning, banished] :
       {Case{3, false, 2}, {5, false, 0}, {0, true, 1}, {0, false, 3, 0}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 23557835);
    board.Fill(me, LOCATION_MZONE, occupied);
    board.Fill(me, LOCATION_REMOVED, 3);
    Group theirs = board.Fill(opponent, LOCATION_REMOVED, banished);
    // A face-down banished card is not brought back, so the opponent's field must equal the
    // face-up group exactly.
    board.Place(opponent, LOCATION_REMOVED, Plain{}, {.position = POS_FACEDOWN});
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    // With no room on my side there is no choice to script, yet the spell still resolves for the
    // opponent.
    Play play = board.Activate(spell);
    (returning ? play.ChooseAny(returning) : play).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), occupied + returning);
    EXPECT_TRUE(Duel::GetFieldGroup(opponent, LOCATION_MZONE).Equal(theirs));
    EXPECT_TRUE(theirs.empty() || theirs[0].IsSummonPlayer(opponent));
    // The cost of 2000 life points is the same however many monsters return.
    EXPECT_EQ(Duel::GetLP(me), 6000);
  }
}

}  // namespace

// What is added to the hand at resolution is declared for no player, whoever activates the card:
// here the opponent does.
TEST(FusionSupport, TheAdditionsAreDeclaredForNoPlayer) {
  auto to_hand_from = [](Location places) {
    // The inner function copies the places, because it runs during the activation, after the outer
    // one has returned.
    return [=] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, places); };
  };
  {
    SCOPED_TRACE("the named material");
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, 17194258);
    Card fusion = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
    Fusion::AddProcMix(fusion, {CARD_KING_KNIGHT, CARD_JACK_KNIGHT});
    Card jack = board.Place(opponent, LOCATION_DECK, CARD_JACK_KNIGHT);
    // The Jack lies in the Deck and nothing is in the Graveyard, yet both places are declared: the
    // declaration covers where the card may come from, not where it is found.
    board.Activate(spell).Inspect(to_hand_from(LOCATION_DECK | LOCATION_GRAVE)).Resolve();
    EXPECT_TRUE(jack.IsLocation(LOCATION_HAND));
  }
  {
    SCOPED_TRACE("the search");
    Board board({.turn_player = opponent});
    Card search = board.Place(opponent, LOCATION_HAND, 26902560);
    board.Place(opponent, LOCATION_DECK, kBasicSpell);
    board.Activate(search).Inspect(to_hand_from(LOCATION_DECK)).Resolve();
  }
  {
    SCOPED_TRACE("the Field Spell's search");
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_HAND, 22829942);
    Card discarded = board.Place(opponent, LOCATION_HAND);
    board.Place(opponent, LOCATION_DECK, kBasicSpell);
    board.Activate(field).Resolve();
    board.Activate(field)
        .Choose(discarded)
        .Inspect(to_hand_from(LOCATION_DECK | LOCATION_GRAVE))
        .Resolve();
  }
}
