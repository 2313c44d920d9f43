#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSearcher = 20537097, kLink = 21887175, kBanisher = 28692962,
                   kDestroyer = 29415459;

const Plain kKnight = {.setcodes = {SET_MEKK_KNIGHT}, .race = RACE_PSYCHIC};
const Plain kSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};

// Fills the column of my Main Monster Zone `sequence` with two of the opponent's cards.
void BusyColumn(Board& board, int sequence) {
  board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 4 - sequence});
  board.Place(opponent, LOCATION_SZONE, kSpell, {.sequence = 4 - sequence});
}

TEST(MekkKnight, TheColumnProcedureNeedsAColumnOfTwoWithAFreeZone) {
  Board board;
  Card knight = board.Place(me, LOCATION_HAND, kDestroyer);
  board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 2});
  EXPECT_FALSE(board.CanSpecialSummon(knight));
  // My own Spell behind an empty zone, and the opponent's Spell across: that column qualifies.
  board.Place(me, LOCATION_SZONE, kSpell, {.sequence = 1});
  board.Place(opponent, LOCATION_SZONE, kSpell, {.sequence = 3});
  board.SpecialSummon(knight).Resolve();
  EXPECT_EQ(knight.GetSequence(), 1);
  BusyColumn(board, 0);
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, kDestroyer)));
  Card other = board.Place(me, LOCATION_HAND, kBanisher);
  board.SpecialSummon(other).Resolve();
  EXPECT_EQ(other.GetSequence(), 0);

  Board taken;
  Card copy = taken.Place(me, LOCATION_HAND, kDestroyer);
  taken.Place(me, LOCATION_MZONE, {}, {.sequence = 1});
  taken.Place(me, LOCATION_SZONE, kSpell, {.sequence = 1});
  EXPECT_FALSE(taken.CanSpecialSummon(copy));
}

// Summoned from the hand into a column with two of the opponent's cards, it adds two Mekk-Knight
// monsters of different names, never its own.
TEST(MekkKnight, TheSearcherAddsOneForEachOpposingCardInItsColumn) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  BusyColumn(board, 2);
  Card a = board.Place(me, LOCATION_DECK, kKnight);
  Card namesake =
      board.Place(me, LOCATION_DECK, {.alias = a.GetCode(), .setcodes = {SET_MEKK_KNIGHT}});
  Card b = board.Place(me, LOCATION_DECK, kKnight);
  board.Place(me, LOCATION_DECK, kSearcher);
  board.SpecialSummon(searcher, 0)
      .Trigger(searcher)
      .Offering({a, namesake, b})
      .Choose({a, b})
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_HAND) && b.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(b, opponent));

  // The count binds the Normal Summon trigger too.
  Board again;
  Card first = again.Place(me, LOCATION_HAND, kSearcher);
  Card second = again.Place(me, LOCATION_HAND, kSearcher);
  BusyColumn(again, 2);
  BusyColumn(again, 1);
  again.Fill(me, LOCATION_DECK, 4, kKnight);
  again.SpecialSummon(first, 0).Trigger(first).ChooseAny(2).Resolve();
  ASSERT_EQ(first.GetSequence(), 1);
  again.SummonByEffect(second, {.zones = Zones{1 << 2}}).NeverOffering(second).Resolve();
}

// Taken over by the opponent before it resolves, it counts itself among the opponent's cards in its
// column.
TEST(MekkKnight, TheSearcherTakenOverCountsItself) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_SZONE, kSpell, {.sequence = 2});
  board.Place(opponent, LOCATION_SZONE, kSpell, {.sequence = 2});
  Group knights = board.Fill(me, LOCATION_DECK, 1, kKnight);
  knights.Merge(board.Place(me, LOCATION_DECK, kKnight));
  board.SpecialSummon(searcher, 0)
      .Trigger(searcher)
      .Meanwhile([&] { Duel::GetControl(searcher, opponent, {.zones = Zones{1 << 2}}); })
      .Choose(knights)
      .Resolve();
  ASSERT_TRUE(searcher.IsControler(opponent));
  EXPECT_EQ(knights.FilterCount([](Card c) { return c.IsLocation(LOCATION_HAND); }), 2);
}

TEST(MekkKnight, TheSearcherFindsNothingOnceItHasLeft) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  BusyColumn(board, 2);
  Card knight = board.Place(me, LOCATION_DECK, kKnight);
  board.Place(me, LOCATION_DECK, kKnight);
  board.SpecialSummon(searcher, 0)
      .Trigger(searcher)
      .Meanwhile([&] {
        Duel::Remove(searcher, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(searcher);
      })
      .Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_DECK));
}

TEST(MekkKnight, TheSearcherFindsNothingOutsideTheHandOrWithNoOpposingCard) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_DECK, kKnight);
  board.SummonByEffect(searcher).NeverOffering(searcher).Resolve();

  Board grave;
  Card revived = grave.Place(me, LOCATION_GRAVE, kSearcher);
  grave.Place(me, LOCATION_DECK, kKnight);
  grave.SummonByEffect(revived, {}).NeverOffering(revived).Resolve();
}

TEST(MekkKnight, TheLinkNeedsMonstersFromTheExtraDeck) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSpecialSummon(link));
  board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
  board.SpecialSummon(link).ChooseAny(3).Resolve();
  EXPECT_TRUE(link.IsLinkSummoned());
}

// Link Summoned, it draws every attack and is out of the opponent's reach; summoned otherwise, not.
TEST(MekkKnight, TheLinkShieldsItselfAndDrawsTheAttacks) {
  for (bool linked : {true, false}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, kLink,
                            {.summoned = linked ? SUMMON_TYPE_LINK : SUMMON_TYPE_SPECIAL});
    Card other = board.Place(me, LOCATION_MZONE);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    Group open = attacker.GetAttackableTarget().monsters;
    EXPECT_EQ(open.IsContains(other), !linked);
    EXPECT_TRUE(open.IsContains(link));
    bool targetable = false;
    board.Do(opponent, [&](const Call& call) { targetable = link.IsCanBeEffectTarget(call.e); })
        .Resolve();
    EXPECT_EQ(targetable, !linked);
  }
}

// Against a Special Summoned monster of the opponent's it gains that monster's ATK for the damage
// calculation, once per calculation.
TEST(MekkKnight, TheLinkGainsTheAttackOfASpecialSummonedFoe) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  Card foe =
      board.Place(opponent, LOCATION_MZONE, {.attack = 3500}, {.summoned = SUMMON_TYPE_SPECIAL});
  Card next =
      board.Place(opponent, LOCATION_MZONE, {.attack = 3600}, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Attack(foe, link)
      .RespondWhen([] { return Duel::IsDamageStep(); }, link)
      .NoLongerOffering(link)
      .Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(link.GetAttack(), 3000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 3000);
  // A later damage calculation of the same turn may use it again.
  board.Attack(next, link).RespondWhen([] { return Duel::IsDamageStep(); }, link).Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_GRAVE) && link.IsLocation(LOCATION_MZONE));

  Board normal({.turn_player = opponent});
  Card guard = normal.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  Card plain = normal.Place(opponent, LOCATION_MZONE, {.attack = 500});
  normal.Attack(plain, guard).NeverOffering(guard).Resolve();
}

// The battle still names a foe that an earlier link's cost sent to the Graveyard, and the Link
// banished and put back battles nothing: either way the ATK effect is no longer offered.
TEST(MekkKnight, TheLinkGainsOnlyWhileBothAreStillInTheBattle) {
  for (bool link_moved : {false, true}) {
    SCOPED_TRACE(link_moved ? "the Link" : "its foe");
    Board board({.turn_player = opponent});
    Card link = board.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
    Card foe =
        board.Place(opponent, LOCATION_MZONE, {.attack = 3500}, {.summoned = SUMMON_TYPE_SPECIAL});
    Quick(foe, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
        .SetCountLimit(1)
        .SetCost([&](const Call& call) {
          if (call.IsProbe()) return true;
          if (link_moved) {
            BanishAndReturn(link);
          } else {
            Duel::SendtoGrave(foe, REASON_COST);
          }
          return true;
        })
        .SetOperation({})
        .Register();
    board.Attack(foe, link).Respond(foe).NoLongerOffering(link).Resolve();
    EXPECT_EQ(link.GetAttack(), link.GetBaseAttack());
  }
}

TEST(MekkKnight, TheLinkShufflesACardAwayWhenTheOpponentSendsItToTheGraveyard) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  Card theirs = board.Place(opponent, LOCATION_SZONE, kSpell);
  board.Destroy(opponent, link)
      .By(me)
      .Trigger(link)
      .Inspect([] {
        // 1 card, of no player and from no place: the card is chosen as the effect resolves.
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_TODECK);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->count, 1);
        EXPECT_EQ(info->player, PLAYER_0);
        EXPECT_EQ(info->places(), LOCATION_NONE);
      })
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));

  Board own;
  Card mine = own.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  own.Place(opponent, LOCATION_SZONE, kSpell);
  own.Destroy(me, mine).NeverOffering(mine).Resolve();
}

// Banished in Main Phase 1 of the player's turn, it comes back in the player's next Standby Phase,
// not before; the search follows the banishment.
TEST(MekkKnight, TheBanisherBanishesUntilTheNextStandbyPhaseAndSearches) {
  for (bool own_turn : {true, false}) {
    Board board({.turn_player = own_turn ? me : opponent});
    Card banisher = board.Place(me, LOCATION_MZONE, kBanisher, {.sequence = 2});
    Card found = board.Place(me, LOCATION_DECK, kKnight);
    board.Place(me, LOCATION_DECK, kBanisher);
    Play play = own_turn ? board.Activate(banisher)
                         : board.Do(opponent, [](const Call&) {}).Respond(banisher);
    play.Choose({banisher}).Offering({found}).Choose({found}).Resolve();
    EXPECT_TRUE(banisher.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
    board.EndTurn().Resolve();
    EXPECT_EQ(banisher.IsLocation(LOCATION_MZONE), !own_turn);
    if (own_turn) {
      board.EndTurn().Resolve();
      EXPECT_TRUE(banisher.IsLocation(LOCATION_MZONE));
    }
    EXPECT_EQ(banisher.GetSequence(), 2);
  }
}

TEST(MekkKnight, BanishedInTheStandbyPhaseItWaitsForTheNextOne) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  board.Fill(me, LOCATION_DECK, 2, kKnight);
  board.EndTurn().Resolve();
  board.EndTurn()
      .RespondWhen([] { return Duel::IsStandbyPhase(me); }, banisher)
      .Choose({banisher})
      .ChooseAny()
      .Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_MZONE));
}

// A Standby Phase of mine that is skipped is not the next one: it comes back in the next that is
// played.
TEST(MekkKnight, TheBanishedCardOutlastsASkippedStandbyPhase) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  board.Fill(me, LOCATION_DECK, 2, kKnight);
  board.Activate(banisher).Choose({banisher}).ChooseAny().Resolve();
  Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_MZONE));
}

TEST(MekkKnight, TheBanisherActsOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kBanisher);
  Card second = board.Place(me, LOCATION_MZONE, kBanisher);
  board.Fill(me, LOCATION_DECK, 2, kKnight);
  board.Activate(first).Choose({first}).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(MekkKnight, TheBanishedCardThatMovedStaysAway) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  board.Place(me, LOCATION_DECK, kKnight);
  board.Activate(banisher).Choose({knight}).ChooseAny().Resolve();
  Duel::SendtoGrave(knight, REASON_RULE);
  Duel::Remove(knight, POS_FACEUP, REASON_RULE);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kBanisher)));
}

// It destroys a Spell or Trap of either player in its own column, paying each time with a
// Mekk-Knight monster from the Graveyard.
TEST(MekkKnight, TheDestroyerDestroysInItsColumnAsOftenAsItPays) {
  Board board;
  Card destroyer = board.Place(me, LOCATION_MZONE, kDestroyer, {.sequence = 1});
  Card mine = board.Place(me, LOCATION_SZONE, kSpell, {.sequence = 1});
  Card theirs = board.Place(opponent, LOCATION_SZONE, kSpell, {.sequence = 3});
  board.Place(opponent, LOCATION_SZONE, kSpell, {.sequence = 2});
  board.Place(me, LOCATION_GRAVE, kKnight);
  board.Place(me, LOCATION_GRAVE, kKnight);
  board.Activate(destroyer).ChooseAny().Offering({mine, theirs}).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  board.Activate(destroyer).ChooseAny().Choose({mine}).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  board.Place(opponent, LOCATION_SZONE, kSpell, {.sequence = 3});
  EXPECT_FALSE(board.CanActivate(destroyer));
}

// The Searcher's and the Banisher's searches are declared for no player: here the knights are the
// opponent's.
TEST(MekkKnight, TheSearchesAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
    board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
    board.Place(me, LOCATION_SZONE, kSpell, {.sequence = 2});
    board.Fill(opponent, LOCATION_DECK, 2, kKnight);
    board.SpecialSummon(searcher, 0)
        .Trigger(searcher)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 2, PLAYER_0, LOCATION_DECK); })
        .ChooseAny(2)
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card banisher = board.Place(opponent, LOCATION_MZONE, kBanisher);
    board.Fill(opponent, LOCATION_DECK, 2, kKnight);
    board.Activate(banisher)
        .Choose({banisher})
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
}

}  // namespace
