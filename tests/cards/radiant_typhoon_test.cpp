/*
 * Tests four cards of the Radiant Typhoon family on scripted duels: what lets them be played,
 * which cards they search, draw, revive or summon, and which uses are limited by name. The tests
 * build their own Boards, often a fresh one for each case of a loop, so that a spent count does
 * not reach the next case. Where Mystical Space Typhoon only has to be found or lie in the
 * Graveyard it is simply placed. Where it has to destroy something, the Typhoon helper also gives
 * it an activation.
 */
#include "board.h"

namespace {

constexpr Passcode kVanguard = 16922142, kDrawer = 20508881, kReviver = 25940932,
                   kCaller = 27755794;

// A stand-alone family monster for tests in which any member will do. Tests that turn on the Level
// write out their own Plain.
const Plain kTyphoon = {
    .type = TYPE_EFFECT, .setcodes = {SET_RADIANT_TYPHOON}, .attribute = ATTRIBUTE_WIND};

// The typhoon Spell, with an activation that destroys 1 card on the field.
Card Typhoon(Board& board, Player player, Location where = LOCATION_HAND) {
  Card mst = board.Place(player, where, CARD_MYSTICAL_SPACE_TYPHOON);
  // The target may belong to either player. Some tests destroy a card of the Spell's own user,
  // others one of the other player's.
  Activation(mst).Does(action::DestroyTarget(Anyones(LOCATION_ONFIELD))).Register();
  return mst;
}

TEST(RadiantTyphoon, TheVanguardIsProtectedWhileTheOpponentHasNoSpellOrTrap) {
  for (Player side : {me, opponent}) {
    Board board;
    Card vanguard = board.Place(me, LOCATION_MZONE, kVanguard);
    // A Trap on the vanguard's own side leaves the protection in place, and one on the opponent's
    // side lifts it. The vanguard thus reaches the Graveyard only when side is the opponent.
    board.Place(side, LOCATION_SZONE, {.type = TYPE_TRAP});
    board.Destroy(opponent, vanguard).Resolve();
    EXPECT_EQ(vanguard.IsLocation(LOCATION_GRAVE), side == opponent);
  }
}

TEST(RadiantTyphoon, TheVanguardComesOutAsAQuickPlaySpellIsActivated) {
  for (Player activator : {me, opponent}) {
    // A Quick-Play Spell can be activated from the hand only in its player's own turn, so the
    // activator has to be the turn player. By then hands the choices to me, who holds the
    // vanguard.
    Board board({.turn_player = activator});
    Card vanguard = board.Place(me, LOCATION_HAND, kVanguard);
    Card quick = board.Place(activator, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_QUICKPLAY});
    Activation(quick).Register();
    board.Activate(quick).By(me).Trigger(vanguard).Resolve();
    EXPECT_TRUE(vanguard.IsLocation(LOCATION_MZONE));
  }
  // Once per turn by name.
  Board board;
  Card vanguard = board.Place(me, LOCATION_HAND, kVanguard);
  Card copy = board.Place(me, LOCATION_HAND, kVanguard);
  // The first pass spends the use on the vanguard. The second activates another Quick-Play Spell,
  // and the copy still in the hand is not offered.
  for (Card comes : {vanguard, copy}) {
    Card quick = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_QUICKPLAY});
    Activation(quick).Register();
    Play play = board.Activate(quick);
    (comes == vanguard ? play.Trigger(vanguard) : play.NeverOffering(copy)).Resolve();
  }
  EXPECT_TRUE(copy.IsLocation(LOCATION_HAND));
}

TEST(RadiantTyphoon, TheVanguardIgnoresOtherSpells) {
  Board board;
  Card vanguard = board.Place(me, LOCATION_HAND, kVanguard);
  Card normal = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(normal).Register();
  board.Activate(normal).NeverOffering(vanguard).Resolve();
}

TEST(RadiantTyphoon, TheVanguardSearchesOneOfEachKindAndLocksToWind) {
  Board board;
  Card vanguard = board.Place(me, LOCATION_HAND, kVanguard);
  Card family = board.Place(me, LOCATION_DECK, kTyphoon);
  Card second = board.Place(me, LOCATION_GRAVE, kTyphoon);
  Card mst = board.Place(me, LOCATION_DECK, CARD_MYSTICAL_SPACE_TYPHOON);
  // This Deck copy of the vanguard is missing from the list in Offering, so the search does not
  // reach its own name.
  board.Place(me, LOCATION_DECK, kVanguard);
  // Candidates come from both the Deck and the Graveyard. The choice is one family card and one
  // typhoon, which leaves the second family card where it was.
  board.Summon(vanguard)
      .Trigger(vanguard)
      .Offering({family, second, mst})
      .Choose({family, mst})
      .Resolve();
  EXPECT_TRUE(family.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(mst.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  Card earth = board.Place(me, LOCATION_HAND, {});
  Card wind = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WIND});
  // Both summons are tried in the same operation, so the attribute is the difference between the
  // card that stays in the hand and the one that arrives.
  board
      .Do(me,
          [&](const Call&) {
            Duel::SpecialSummon(earth, me);
            Duel::SpecialSummon(wind, me);
          })
      .Resolve();
  EXPECT_TRUE(earth.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(wind.IsLocation(LOCATION_MZONE));
  // The Special Summon search shares the count.
  Card copy = board.Place(me, LOCATION_GRAVE, kVanguard);
  // A family card is still in the Graveyard, so the search does not fail for want of a target.
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
}

TEST(RadiantTyphoon, TheVanguardNeverTakesTwoFamilyCards) {
  Board board;
  Card vanguard = board.Place(me, LOCATION_GRAVE, kVanguard);
  Card a = board.Place(me, LOCATION_DECK, kTyphoon);
  Card b = board.Place(me, LOCATION_DECK, kTyphoon);
  // There is no typhoon to take here. Two family cards do not make up a pair, so the search ends
  // with one.
  board.SummonByEffect(vanguard).Trigger(vanguard).Choose({a}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(b.IsLocation(LOCATION_DECK));
}

TEST(RadiantTyphoon, TheDrawersOptionsAreEachOncePerTurnByName) {
  Board board;
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  Card copy = board.Place(me, LOCATION_HAND, kDrawer);
  Card mst = board.Place(me, LOCATION_GRAVE, CARD_MYSTICAL_SPACE_TYPHOON);
  board.Place(me, LOCATION_DECK, CARD_MYSTICAL_SPACE_TYPHOON);
  // Option 3 is the search and option 2, used in the tests below, is the draw.
  board.Activate(drawer).Option(aux::Stringid(kDrawer, 3)).Choose({mst}).Resolve();
  EXPECT_TRUE(mst.IsLocation(LOCATION_HAND));
  // Only the draw is left, and the copy offers only that.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  // No Option is given, since the spent search is no longer on the list. The typhoon just fetched
  // is a Quick-Play Spell and so can be the discard.
  board.Activate(copy).Choose({mst}).Resolve();
  // The copy leaves the hand, two cards are drawn and one is discarded: -1 + 2 - 1 comes to no
  // change.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1 + 2 - 1);
  EXPECT_TRUE(mst.IsLocation(LOCATION_GRAVE));
  // The typhoon is back in the Graveyard, so a third copy has a card to search for and is refused
  // because both options are used.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDrawer)));
}

// The search is an option while the typhoon lies in the Graveyard, even where that card is guarded:
// the activation goes ahead with it, and only the pick at resolution leaves the guarded card out.
TEST(RadiantTyphoon, TheSearchIsOfferedForAGuardedTyphoonThatItThenCannotTake) {
  for (Passcode card : {kDrawer, kReviver}) {
    SCOPED_TRACE(card);
    Board board({.deck = 1});  // no draw of 2, and no family monster to revive
    Card mst = board.Place(me, LOCATION_GRAVE, CARD_MYSTICAL_SPACE_TYPHOON);
    board.Affect(mst, EFFECT_NECRO_VALLEY);
    Card activated = board.Place(me, card == kDrawer ? LOCATION_HAND : LOCATION_SZONE, card);
    // An assertion, not an expectation, because the rest of the case means nothing if the card
    // cannot be activated.
    ASSERT_TRUE(board.CanActivate(activated));
    board.Activate(activated).Resolve();
    EXPECT_TRUE(mst.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(activated.IsLocation(LOCATION_GRAVE));
    // The flag is kept under the passcode plus one, such as 20508882 for the drawer. It is set
    // even though the search took nothing.
    EXPECT_TRUE(Duel::HasFlagEffect(me, card + 1));
  }
}

TEST(RadiantTyphoon, TheDrawerDiscardsTheWholeHandWithoutAFamilyCardOrQuickPlay) {
  Board board({.deck = 0});
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  Card kept = board.Place(me, LOCATION_HAND, {});
  // The Deck starts empty, so the draw of 2 is exactly these cards. Together with the kept one
  // they hold neither a family card nor a Quick-Play Spell, and all three are discarded.
  Group drawn = board.Fill(me, LOCATION_DECK, 2, {});
  board.Activate(drawer).Option(aux::Stringid(kDrawer, 2)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(drawn[0].IsLocation(LOCATION_GRAVE) && drawn[1].IsLocation(LOCATION_GRAVE));
}

// A family monster in the hand is discard enough; the rest of the hand stays.
TEST(RadiantTyphoon, TheDrawerDiscardsOnlyAFamilyCardWhenItHasOne) {
  Board board({.deck = 0});
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  Card kept = board.Place(me, LOCATION_HAND, {});
  // The family card is in the Deck, not the hand, when the drawer is played. It counts because the
  // discard is judged after the draw. It is also the only card that qualifies, so the test makes
  // no choice.
  Card family = board.Place(me, LOCATION_DECK, kTyphoon);
  Card other = board.Place(me, LOCATION_DECK, {});
  board.Activate(drawer).Option(aux::Stringid(kDrawer, 2)).Resolve();
  EXPECT_TRUE(family.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND) && other.IsLocation(LOCATION_HAND));
}

// Played by the opponent, the draw of 2 and the discard of 1 are declared for that player.
TEST(RadiantTyphoon, TheDrawerDeclaresTheDrawAndTheDiscardForItsPlayer) {
  Board board({.turn_player = opponent});
  Card drawer = board.Place(opponent, LOCATION_HAND, kDrawer);
  board.Activate(drawer)
      .Option(aux::Stringid(kDrawer, 2))
      .Inspect([] {
        for (auto [category, amount] : {std::pair{CATEGORY_DRAW, 2}, {CATEGORY_HANDES, 1}}) {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(1, category);
          // A failed ASSERT leaves only this lambda, and the play still runs on to Resolve. It is
          // here so that an empty optional is not dereferenced below.
          ASSERT_TRUE(info.has_value());
          EXPECT_EQ(info->count, 1);
          EXPECT_EQ(info->player, opponent);
          // How many cards are drawn or discarded is held in param, while count is 1 for both: the
          // draw has count 1 and param 2.
          EXPECT_EQ(info->param, amount);
        }
      })
      .Resolve();
}

TEST(RadiantTyphoon, TheReviverRaisesALevel6OrLowerFamilyMonster) {
  Board board;
  Card reviver = board.Place(me, LOCATION_SZONE, kReviver);
  // Six is the highest Level allowed. The Level 7 monster is one too high, and a Link Monster has
  // no Level, so its 1 does not pass as a low one. With one legal monster left, nothing has to be
  // chosen.
  Card six = board.Place(me, LOCATION_GRAVE,
                         Plain{.type = TYPE_EFFECT, .setcodes = {SET_RADIANT_TYPHOON}, .level = 6});
  board.Place(me, LOCATION_GRAVE,
              Plain{.type = TYPE_EFFECT, .setcodes = {SET_RADIANT_TYPHOON}, .level = 7});
  board.Place(me, LOCATION_GRAVE,
              Plain{.type = TYPE_EFFECT | TYPE_LINK,
                    .setcodes = {SET_RADIANT_TYPHOON},
                    .level = 1,
                    .markers = LINK_MARKER_BOTTOM});
  board.Activate(reviver).Resolve();
  EXPECT_TRUE(six.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(six.IsControler(me));
  // Only the search is left.
  Card copy = board.Place(me, LOCATION_SZONE, kReviver);
  // Another family monster in the Graveyard does not make the copy playable, as the revival is
  // spent. The typhoon placed in the Deck afterwards does, through the search.
  board.Place(me, LOCATION_GRAVE, kTyphoon);
  EXPECT_FALSE(board.CanActivate(copy));
  board.Place(me, LOCATION_DECK, CARD_MYSTICAL_SPACE_TYPHOON);
  EXPECT_TRUE(board.CanActivate(copy));

  // Its revival needs a free zone on its player's own field.
  Board full;
  Card other = full.Place(me, LOCATION_SZONE, kReviver);
  full.Place(me, LOCATION_GRAVE,
             Plain{.type = TYPE_EFFECT, .setcodes = {SET_RADIANT_TYPHOON}, .level = 6});
  // Five monsters fill the field, and this board was given no typhoon to search for, so neither
  // option is open.
  full.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(full.CanActivate(other));
}

TEST(RadiantTyphoon, TheReviverDeclaresTheSummonForItsPlayer) {
  // The player here is the opponent, so a summon declared for me regardless of who activates would
  // fail the check.
  Board board({.turn_player = opponent});
  Card reviver = board.Place(opponent, LOCATION_SZONE, kReviver);
  board.Place(opponent, LOCATION_GRAVE,
              Plain{.type = TYPE_EFFECT, .setcodes = {SET_RADIANT_TYPHOON}, .level = 6});
  board.Activate(reviver)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, opponent, LOCATION_GRAVE); })
      .Resolve();
}

TEST(RadiantTyphoon, TheActivatedCardsSetThemselvesWhenTheTyphoonDestroysThem) {
  for (Passcode card : {kDrawer, kReviver}) {
    Board board;
    Card set = board.Place(me, LOCATION_SZONE, card);
    // The Spell's user destroys their own card, and the destroyed card's trigger puts it back
    // face-down.
    board.Activate(Typhoon(board, me)).Choose({set}).Trigger(set).Resolve();
    EXPECT_TRUE(set.IsLocation(LOCATION_SZONE) && set.IsFacedown()) << card;
    // This destruction comes from an effect of the opponent without the typhoon, and the card does
    // not offer to return again.
    board.Destroy(opponent, set).NeverOffering(set).Resolve();
  }
}

TEST(RadiantTyphoon, TheCallerComesOutWithTheTyphoonInTheGraveyardOrNoOpposingSpellTrap) {
  struct Case {
    bool typhoon_in_grave, opposing_trap, allowed;
  };
  // Either condition is enough. With no opposing Trap the typhoon is not needed, and with it in
  // the Graveyard the Trap does not matter. Only a Trap without the typhoon keeps the caller in
  // the hand.
  for (auto [grave, trap, allowed] :
       {Case{false, false, true}, {true, true, true}, {false, true, false}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    if (grave) board.Place(me, LOCATION_GRAVE, CARD_MYSTICAL_SPACE_TYPHOON);
    if (trap) board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    EXPECT_EQ(board.CanSpecialSummon(caller), allowed);
  }
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card copy = board.Place(me, LOCATION_HAND, kCaller);
  board.SpecialSummon(caller).Resolve();
  // The opponent still has no Spell or Trap, so the condition holds for the copy too. It is
  // refused because the summon is once per turn by name.
  EXPECT_FALSE(board.CanSpecialSummon(copy));
}

TEST(RadiantTyphoon, TheCallerSummonsAFamilyMonsterWhoseNameIsNotFaceUp) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  // Face-down, this vanguard does not block its name, so the one in the Deck can be summoned. The
  // caller in the Deck is left out of the offer because a caller is face-up on the field.
  Card mine = board.Place(me, LOCATION_MZONE, kVanguard, {.position = POS_FACEDOWN_DEFENSE});
  Card vanguard = board.Place(me, LOCATION_DECK, kVanguard);
  board.Place(me, LOCATION_DECK, kCaller);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  // The opponent destroys a Trap of mine, and that sets off the caller. The summoned vanguard then
  // offers its own search, which is declined so that it cannot be the source of the restriction
  // checked below.
  board.Activate(Typhoon(board, opponent))
      .Choose({board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP})})
      .By(me)
      .Trigger(caller)
      .Offering({vanguard})
      .Choose({vanguard})
      .Decline(vanguard)
      .Resolve();
  EXPECT_TRUE(vanguard.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(mine.IsFacedown());
  Card earth = board.Place(me, LOCATION_GRAVE, {});
  // The caller's effect restricts later summons too: a monster that is not WIND stays in the
  // Graveyard.
  board.SummonByEffect(earth).Resolve();
  EXPECT_TRUE(earth.IsLocation(LOCATION_GRAVE));
}

// The Deck summon is once per turn, though another family monster waits in the Deck.
TEST(RadiantTyphoon, TheCallerSummonsFromTheDeckOncePerTurn) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card first = board.Place(me, LOCATION_DECK, kTyphoon);
  Card second = board.Place(me, LOCATION_DECK, kTyphoon);
  board.Activate(Typhoon(board, opponent))
      .Choose({board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP})})
      .By(me)
      .Trigger(caller)
      .Choose({first})
      .Resolve();
  // The second half proves a limit only if the first summon took place, so the test stops here
  // otherwise.
  ASSERT_TRUE(first.IsLocation(LOCATION_MZONE));
  // A second typhoon destroys another Trap of mine, repeating what set the caller off before. This
  // time it is not offered.
  board.Activate(Typhoon(board, opponent))
      .Choose({board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP})})
      .NeverOffering(caller)
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_DECK));
}

}  // namespace
