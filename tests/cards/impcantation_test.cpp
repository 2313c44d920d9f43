/*
 * Plays the Imp and the Field Spell that gather Impcantation monsters, and checks what they
 * summon, recover, destroy and declare. From the hand, the Imp reveals a Ritual Spell and summons
 * itself with a partner from the Deck; summoned from the Deck, it takes a Ritual Spell back from
 * the Graveyard. NeverOffering covers the cases where a trigger must stay silent. Two tests use
 * Inspect to read what an effect has declared before it resolves.
 */
#include "board.h"

namespace {

constexpr Passcode kField = 13482262, kImp = 18474999;

const Plain kRitualSpell = {.type = TYPE_SPELL | TYPE_RITUAL};
const Plain kImpcantation = {.setcodes = {SET_IMPCANTATION}};

TEST(Impcantation, TheImpSummonsItselfWithAnotherImpcantationFromTheDeck) {
  Board board;
  Card imp = board.Place(me, LOCATION_HAND, kImp);
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  // Another Imp in the Deck is no partner: the offer below lists only the other Impcantation.
  board.Place(me, LOCATION_DECK, kImp);
  Card partner = board.Place(me, LOCATION_DECK, kImpcantation);
  board.Activate(imp).Choose({spell}).Offering({partner}).Resolve();
  EXPECT_TRUE(board.WasShown(spell, opponent));
  EXPECT_TRUE(imp.IsLocation(LOCATION_MZONE) && partner.IsLocation(LOCATION_MZONE));
  // After the Summon the player is kept from the Extra Deck but can still summon out of the hand,
  // and the opponent is not restricted.
  Card extra = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, extra));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(
      opponent, board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION})));
  // The summoning and the recovery share one count.
  Card again = board.Place(me, LOCATION_HAND, kImp);
  board.Place(me, LOCATION_HAND, kRitualSpell);
  board.Place(me, LOCATION_DECK, kImpcantation);
  EXPECT_FALSE(board.CanActivate(again));
  Card copy = board.Place(me, LOCATION_DECK, kImp);
  // The recovery has a Ritual Spell to take here, so only the spent count keeps it from being
  // offered.
  board.Place(me, LOCATION_GRAVE, kRitualSpell);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
}

TEST(Impcantation, TheImpNeedsTwoZonesAndTwoSummonsAtOnce) {
  for (auto [spirit, room, offered] :
       {std::tuple(false, 5, true), {true, 5, false}, {false, 1, false}}) {
    Board board;
    Card imp = board.Place(me, LOCATION_HAND, kImp);
    board.Place(me, LOCATION_HAND, kRitualSpell);
    board.Place(me, LOCATION_DECK, kImpcantation);
    // This limits the player to one Special Summon at a time, which rules the effect out because
    // both monsters arrive together.
    if (spirit) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    // There are 5 - room fillers: none when room is 5, four when it is 1, and one zone cannot hold
    // both monsters.
    board.Fill(me, LOCATION_MZONE, 5 - room, Plain{});
    EXPECT_EQ(board.CanActivate(imp), offered) << spirit << room;
  }
}

// It summons nothing once it has left the hand, or once only one monster may be summoned at a time.
TEST(Impcantation, TheImpSummonsNothingWhenResolutionFindsItCannot) {
  for (bool spirit : {false, true}) {
    Board board;
    Card imp = board.Place(me, LOCATION_HAND, kImp);
    board.Place(me, LOCATION_HAND, kRitualSpell);
    Card partner = board.Place(me, LOCATION_DECK, kImpcantation);
    board.Activate(imp)
        .Meanwhile([&] {
          if (spirit) {
            board.Affect(me, CARD_BLUEEYES_SPIRIT);
          } else {
            Duel::SendtoGrave(imp, REASON_EFFECT);
          }
        })
        .Resolve();
    EXPECT_TRUE(partner.IsLocation(LOCATION_DECK)) << spirit;
  }
}

TEST(Impcantation, TheImpSummonedFromTheDeckRecoversARitualSpell) {
  Board board;
  Card imp = board.Place(me, LOCATION_DECK, kImp);
  Card spell = board.Place(me, LOCATION_GRAVE, kRitualSpell);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Card watcher = board.PlaceTargetWatcher(opponent);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(imp, after).Trigger(imp).Choose({spell}).Respond(watcher).Resolve();
  // The watcher's response shows as 100 Life Points above the starting 8000.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(spell, opponent));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kImp)));

  // Summoned from the hand, the Imp offers no recovery even with a Ritual Spell in the Graveyard.
  Board hand;
  Card other = hand.Place(me, LOCATION_HAND, kImp);
  hand.Place(me, LOCATION_GRAVE, kRitualSpell);
  hand.SummonByEffect(other).NeverOffering(other).Resolve();
}

TEST(Impcantation, TheFieldSpellSummonsTwoCopiesOfARevealedImpcantation) {
  Board board;
  Card field = board.Place(me, LOCATION_HAND, kField);
  Card revealed = board.Place(me, LOCATION_HAND, kImpcantation);
  Plain copy = {.code = revealed.GetCode(), .setcodes = {SET_IMPCANTATION}};
  Group copies = board.Fill(me, LOCATION_DECK, 2, copy);
  board.Activate(field).Yes().Choose(copies).Resolve();
  for (Card card : copies) EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.WasShown(revealed, opponent));
  EXPECT_TRUE(revealed.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
  // A Field Spell with nothing to summon may still be activated, as the two boards below show, so
  // this refusal comes from a limit on the name.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kField)));

  // With fewer than two free zones, it is only activated.
  Board full;
  Card crowded = full.Place(me, LOCATION_HAND, kField);
  Card kept = full.Place(me, LOCATION_HAND, kImpcantation);
  full.Fill(me, LOCATION_DECK, 2, {.code = kept.GetCode(), .setcodes = {SET_IMPCANTATION}});
  full.Fill(me, LOCATION_MZONE, 4, Plain{});
  // Four fillers leave one zone, so no question is asked and the play needs no Yes before Resolve.
  full.Activate(crowded).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));

  // One copy in the Deck is too few: the Field Spell is only activated.
  Board one;
  Card other = one.Place(me, LOCATION_HAND, kField);
  Card lone = one.Place(me, LOCATION_HAND, kImpcantation);
  one.Place(me, LOCATION_DECK, {.code = lone.GetCode(), .setcodes = {SET_IMPCANTATION}});
  one.Activate(other).Resolve();
  EXPECT_TRUE(lone.IsLocation(LOCATION_HAND));
}

TEST(Impcantation, TheFieldSpellDestroysACardWhenYouSpecialSummonARitualMonster) {
  for (Player summoner : {me, opponent}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    Card ritual = board.Place(summoner, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_RITUAL});
    Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    Card after = board.Place(summoner, LOCATION_HAND);
    // A Ritual Monster normally cannot be Special Summoned by another effect before a proper
    // Ritual Summon, hence the flag.
    Play play = board.SummonAmidEffect(ritual, after, {.ignore_revive_limit = true});
    if (summoner == me) {
      play.Trigger(field).Choose({target}).Resolve();
      EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
      Card second = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_RITUAL});
      board.SummonByEffect(second, {.ignore_revive_limit = true}).NeverOffering(field).Resolve();
    } else {
      // The opponent's Trap is there to be destroyed in this run too; only the summoner differs.
      play.NeverOffering(field).Resolve();
    }
  }
}

// The two summoned from the hand and the Deck are chosen at resolution and declared for no player:
// here the cards are the opponent's.
TEST(Impcantation, TheImpsSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card imp = board.Place(opponent, LOCATION_HAND, kImp);
  Card spell = board.Place(opponent, LOCATION_HAND, kRitualSpell);
  board.Place(opponent, LOCATION_DECK, kImpcantation);
  board.Activate(imp)
      .Choose({spell})
      .Inspect([] {
        // The count of 2 covers the Imp and its partner. The partner is still unchosen, so the
        // declaration gives locations and not a card.
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 2, PLAYER_0, LOCATION_HAND | LOCATION_DECK);
      })
      .ChooseAny()
      .Resolve();
}

// The recovery declares its target.
TEST(Impcantation, TheImpsRecoveryDeclaresItsTarget) {
  Board board;
  Card imp = board.Place(me, LOCATION_DECK, kImp);
  Card spell = board.Place(me, LOCATION_GRAVE, kRitualSpell);
  // The Spell is chosen as the effect is activated, so the declaration can name the card itself
  // and not just a place.
  board.SummonByEffect(imp)
      .Trigger(imp)
      .Choose({spell})
      .Inspect([spell] { ExpectDeclared(1, CATEGORY_TOHAND, spell, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

}  // namespace
