#include "board.h"

namespace {

constexpr Passcode kBanisher = 10019086, kTrap = 10793085, kExchanger = 14816857,
                   kNegator = 19096726, kCaller = 19304410, kLasting = 25908748, kDrawer = 26847978;
// A Fusion monster of the linked family that names CARD_ALBAZ among its materials.
constexpr Passcode kAlbazFusion = 1906812;

const Plain kBeast = {.type = TYPE_EFFECT, .race = RACE_BEAST, .level = 4};
const Plain kTriBeast = {.type = TYPE_EFFECT, .setcodes = {SET_TRI_BRIGADE}, .race = RACE_BEAST};
const Plain kTriSpell = {.type = TYPE_SPELL, .setcodes = {SET_TRI_BRIGADE}};

Plain LinkOf(int rating, Race race = RACE_WINGEDBEAST) {
  return {.type = TYPE_EFFECT | TYPE_LINK, .race = race, .level = rating};
}

// The opponent's effect does this and then goes on, so that only a trigger that waits for the end
// of that effect can answer; the answers that follow are mine.
Play Midway(Board& board, std::function<void()> move) {
  return board
      .Do(opponent,
          [move](const Call& call) {
            move();
            Duel::BreakEffect();
            Duel::Recover(call.tp, 100, REASON_EFFECT);
          })
      .By(me);
}

// With three monsters to banish, Link-2 is offered and Link-4 never is; the lock binds the player's
// Link Materials to the three races even when nothing could be summoned.
TEST(TriBrigade, TheExchangerBanishesExactlyTheRatingAndLocksLinkMaterials) {
  Board board;
  Card exchanger = board.Place(me, LOCATION_MZONE, kExchanger);
  Group grave = board.Fill(me, LOCATION_GRAVE, 3, kBeast);
  Card two = board.Place(me, LOCATION_EXTRA, LinkOf(2));
  board.Place(me, LOCATION_EXTRA, LinkOf(4));
  board.Place(me, LOCATION_EXTRA, LinkOf(1, RACE_WARRIOR));
  board.Activate(exchanger).Announce(2).ChooseAny(2).Resolve();
  EXPECT_TRUE(two.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 2);
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  Card link = board.Place(me, LOCATION_EXTRA, LinkOf(3));
  EXPECT_FALSE(warrior.IsCanBeLinkMaterial(link, me));
  EXPECT_TRUE(two.IsCanBeLinkMaterial(link, me));
  EXPECT_FALSE(board.CanActivate(exchanger));

  Board none;
  Card other = none.Place(me, LOCATION_MZONE, kExchanger);
  none.Fill(me, LOCATION_GRAVE, 3, kBeast);
  none.Place(me, LOCATION_EXTRA, LinkOf(4));
  EXPECT_FALSE(none.CanActivate(other));
}

TEST(TriBrigade, TheExchangerLeavesTheLockWhenNothingFitsAtResolution) {
  Board board;
  Card exchanger = board.Place(me, LOCATION_MZONE, kExchanger);
  board.Place(me, LOCATION_GRAVE, kBeast);
  Card one = board.Place(me, LOCATION_EXTRA, LinkOf(1));
  board.Activate(exchanger)
      .Announce(1)
      .Meanwhile([&] { Duel::SendtoGrave(one, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 1);
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(warrior.IsCanBeLinkMaterial(board.Place(me, LOCATION_EXTRA, LinkOf(2)), me));
  EXPECT_TRUE(board.Place(opponent, LOCATION_MZONE, Plain{})
                  .IsCanBeLinkMaterial(board.Place(opponent, LOCATION_EXTRA, LinkOf(2)), opponent));
  // Once per turn, with a monster to banish and a Link-1 to summon.
  board.Place(me, LOCATION_GRAVE, kBeast);
  board.Place(me, LOCATION_EXTRA, LinkOf(1));
  EXPECT_FALSE(board.CanActivate(exchanger));
}

// The Link-5 counts only while three Tri-Brigade Spells and Traps lie in the player's Graveyard.
TEST(TriBrigade, TheExchangerSummonsTheBanisherOnlyWithThreeSpellsAndTraps) {
  for (int spells : {2, 3}) {
    Board board;
    Card exchanger = board.Place(me, LOCATION_MZONE, kExchanger);
    board.Fill(me, LOCATION_GRAVE, 5, kBeast);
    board.Fill(me, LOCATION_GRAVE, spells, kTriSpell);
    Card banisher = board.Place(me, LOCATION_EXTRA, kBanisher);
    EXPECT_EQ(board.CanActivate(exchanger), spells == 3);
    if (spells == 3) {
      board.Activate(exchanger).Resolve();
      EXPECT_TRUE(banisher.IsLocation(LOCATION_MZONE));
    }
  }
}

// Where monsters are banished from the field in place of the Graveyard, the exchanger banishes its
// face-up monsters of the three races, and the zone they free counts.
TEST(TriBrigade, TheExchangerBanishesFromTheFieldWhereTheRuleSaysSo) {
  Board board;
  board.Affect(me, kBanishFromFieldInstead);
  Card exchanger = board.Place(me, LOCATION_MZONE, kExchanger);
  Card grave = board.Place(me, LOCATION_GRAVE, kBeast);
  board.Fill(me, LOCATION_MZONE, 4, kBeast);
  Card link = board.Place(me, LOCATION_EXTRA, LinkOf(5));
  board.Activate(exchanger).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(grave.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 5);
}

// Each searcher: sent to the Graveyard, or banished, it adds the card it names, not one of its own
// name.
TEST(TriBrigade, TheSearchersFindTheirKin) {
  Board board;
  Card exchanger = board.Place(me, LOCATION_MZONE, kExchanger);
  board.Place(me, LOCATION_DECK, kExchanger);
  board.Place(me, LOCATION_DECK, kTriSpell);
  Card caller = board.Place(me, LOCATION_DECK, kCaller);
  Midway(board, [=] { Duel::Destroy(exchanger, REASON_EFFECT); })
      .Trigger(exchanger)
      .Offering({caller})
      .Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(caller, opponent));
  Card again = board.Place(me, LOCATION_MZONE, kExchanger);
  board.Place(me, LOCATION_DECK, kTriBeast);
  board.Destroy(opponent, again).NeverOffering(again).Resolve();

  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  board.Place(me, LOCATION_DECK, kNegator);
  board.Place(me, LOCATION_DECK, kTriBeast);
  Card albaz = board.Place(me, LOCATION_DECK, CARD_ALBAZ);
  Card named = board.Place(me, LOCATION_DECK, kCaller);
  Midway(board, [=] { Duel::Remove(negator, POS_FACEUP, REASON_EFFECT); })
      .Trigger(negator)
      .Offering({albaz, named})
      .Choose({named})
      .Resolve();
  EXPECT_TRUE(named.IsLocation(LOCATION_HAND));
  Card second = board.Place(me, LOCATION_MZONE, kNegator);
  board.Banish(opponent, second).NeverOffering(second).Resolve();
}

// The negator answers the opponent's monster effect while a Fusion monster that names CARD_ALBAZ
// as material stands on its side; its own player's effects and Spells it lets be.
TEST(TriBrigade, TheNegatorNegatesAnOpponentsMonsterEffect) {
  Board board;
  Card negator = board.Place(me, LOCATION_HAND, kNegator);
  board.Place(me, LOCATION_MZONE, kAlbazFusion);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  board.Activate(quick).Respond(negator).Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(quick.IsLocation(LOCATION_MZONE));
  Card copy = board.Place(me, LOCATION_HAND, kNegator);
  board.Activate(board.PlaceQuick(opponent, TYPE_MONSTER)).NeverOffering(copy).Resolve();

  for (Card other : {board.PlaceQuick(opponent, TYPE_SPELL), board.PlaceQuick(me, TYPE_MONSTER)}) {
    Card copy = board.Place(me, LOCATION_HAND, kNegator);
    board.Activate(other).NeverOffering(copy).Resolve();
  }
  Board without;
  Card alone = without.Place(me, LOCATION_HAND, kNegator);
  without.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FUSION, .level = 8});
  without.Activate(without.PlaceQuick(opponent, TYPE_MONSTER)).NeverOffering(alone).Resolve();
}

// It comes out beside a Tri-Brigade or Springans monster of another name, and from the Graveyard
// revives one, or a monster that names CARD_ALBAZ, in Defense Position.
TEST(TriBrigade, TheCallerSummonsItselfAndRevivesItsKin) {
  for (auto [neighbour, offered] : {std::pair(kTriBeast, true),
                                    {Plain{.type = TYPE_EFFECT, .setcodes = {SET_SPRINGANS}}, true},
                                    {Plain{.code = kCaller}, false},
                                    {kBeast, false}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    board.Place(me, LOCATION_MZONE, neighbour);
    EXPECT_EQ(board.CanActivate(caller), offered);
  }
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_GRAVE, kCaller);
  board.Place(me, LOCATION_GRAVE, kBeast);
  Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
  Midway(board, [=] { Duel::Destroy(caller, REASON_EFFECT); })
      .Trigger(caller)
      .Offering({negator})
      .Resolve();
  EXPECT_TRUE(negator.IsPosition(POS_FACEUP_DEFENSE));
  // Once per turn for every copy.
  Card copy = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_GRAVE, kTriBeast);
  board.Destroy(opponent, copy).NeverOffering(copy).Resolve();
}

// The banisher may answer either player's attack; gone before it resolves, it still banishes the
// opponent's field.
TEST(TriBrigade, TheBanisherBanishesItselfAndTheOpponentsField) {
  for (bool gone : {false, true}) {
    Board board({.turn_player = opponent});
    Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
    Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{});
    Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card mine = board.Place(me, LOCATION_MZONE, Plain{});
    auto play = board.Attack(attacker, mine).Trigger(banisher);
    if (gone) {
      play.Meanwhile([&] { Duel::SendtoDeck(banisher, SEQ_DECKSHUFFLE, REASON_EFFECT); }).Resolve();
    } else {
      play.Resolve();
    }
    EXPECT_TRUE(attacker.IsLocation(LOCATION_REMOVED)) << gone;
    EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(banisher.IsLocation(LOCATION_REMOVED), !gone);
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  }
}

// After its player's Special Summon the opponent cannot answer until the chain is over; after the
// opponent's own, the player still can.
TEST(TriBrigade, TheBanisherKeepsTheOpponentOutOfItsPlayersSummonChains) {
  for (Player summoner : {me, opponent}) {
    Board board({.turn_player = summoner});
    board.Place(me, LOCATION_MZONE, kBanisher);
    Group beasts = board.Fill(summoner, LOCATION_MZONE, 2, kBeast);
    Card link = board.Place(summoner, LOCATION_EXTRA, kDrawer);
    Card quick = board.PlaceQuick(summoner.Opponent());
    if (summoner == me) {
      board.SpecialSummon(link).Choose(beasts).NeverOffering(quick).Resolve();
    } else {
      board.SpecialSummon(link).Choose(beasts).Respond(quick).Resolve();
    }
    EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
  }
}

TEST(TriBrigade, TheBanisherIsLinkSummonedOnlyWithThreeSpellsAndTraps) {
  for (int spells : {2, 3}) {
    Board board;
    board.Fill(me, LOCATION_MZONE, 5, kBeast);
    board.Fill(me, LOCATION_GRAVE, spells, kTriSpell);
    Card banisher = board.Place(me, LOCATION_EXTRA, kBanisher);
    EXPECT_EQ(board.CanSpecialSummon(banisher), spells == 3);
  }
}

TEST(TriBrigade, TheBanisherSendsAnExtraDeckMonsterOfTheRacesOncePerTurn) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  board.Place(me, LOCATION_EXTRA, LinkOf(2, RACE_WARRIOR));
  Card sent = board.Place(me, LOCATION_EXTRA, LinkOf(2, RACE_BEASTWARRIOR));
  board.Destroy(opponent, banisher).Trigger(banisher).Offering({sent}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_MZONE, kBanisher);
  board.Place(me, LOCATION_EXTRA, LinkOf(2));
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
}

// The kind of the card sent decides the fate of the target.
TEST(TriBrigade, TheTrapActsByTheKindOfCardSent) {
  for (Plain sent :
       {kTriBeast, kTriSpell, Plain{.type = TYPE_TRAP, .setcodes = {SET_TRI_BRIGADE}}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    board.Place(me, LOCATION_MZONE, LinkOf(2));
    Card cost = board.Place(me, LOCATION_DECK, sent);
    Card target = board.PlaceQuick(opponent, TYPE_MONSTER);
    Card watcher = board.PlaceTargetWatcher(opponent);
    board.Activate(trap).Choose({target}).Respond(watcher).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
    EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
    board.Place(me, LOCATION_DECK, sent);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kTrap)));
    if (sent.type == TYPE_EFFECT) {
      EXPECT_EQ(target.GetAttack(), 0);
      EXPECT_FALSE(target.IsDisabled());
    } else if (sent.type == TYPE_SPELL) {
      EXPECT_EQ(target.GetAttack(), 1000);
      EXPECT_TRUE(target.IsDisabled());
    } else {
      EXPECT_TRUE(target.IsLocation(LOCATION_HAND));
    }
    board.EndTurn().Resolve();
    if (target.IsOnField()) {
      EXPECT_TRUE(target.GetAttack() == 1000 && !target.IsDisabled());
    }
  }
}

TEST(TriBrigade, TheTrapNeedsALinkMonsterAndOnlyZeroesInTheDamageStep) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  board.Place(me, LOCATION_DECK, kTriSpell);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(me, LOCATION_MZONE, LinkOf(2));
  EXPECT_TRUE(board.CanActivate(trap));

  // In the Damage Step only a monster may be sent.
  Board damage({.turn_player = opponent});
  Card trap2 = damage.Place(me, LOCATION_SZONE, kTrap);
  damage.Place(me, LOCATION_MZONE, LinkOf(2));
  Card spell = damage.Place(me, LOCATION_DECK, kTriSpell);
  Card beast = damage.Place(me, LOCATION_DECK, kTriBeast);
  Card theirs = damage.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
  Card mine = damage.Place(me, LOCATION_MZONE, {.attack = 1500});
  damage.Attack(theirs, mine)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, trap2)
      .Offering({beast})
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

TEST(TriBrigade, TheLastingCardLocksTheExtraDeckToTheRaces) {
  Board board;
  board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  EXPECT_FALSE(
      Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, LinkOf(2, RACE_WARRIOR))));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, LinkOf(2))));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(
      opponent, board.Place(opponent, LOCATION_EXTRA, LinkOf(2, RACE_WARRIOR))));
}

// The cost needs a Tri-Brigade monster of other printed races in the Deck; the search finds one.
TEST(TriBrigade, TheLastingCardSearchesAMonsterOfAnotherRace) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  board.Place(me, LOCATION_DECK, kTriBeast);
  EXPECT_FALSE(board.CanActivate(lasting));
  Card winged = board.Place(me, LOCATION_DECK, kCaller);
  board.Activate(lasting).Choose({beast}).Resolve();
  EXPECT_TRUE(winged.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(winged, opponent));
  EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));
  board.Place(me, LOCATION_HAND, kBeast);
  board.Place(me, LOCATION_DECK, kCaller);
  EXPECT_FALSE(board.CanActivate(lasting));

  // Gone from the field before it resolves, it finds nothing, though the cost is paid.
  Board gone;
  Card other = gone.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card paid = gone.Place(me, LOCATION_HAND, kBeast);
  Card kept = gone.Place(me, LOCATION_DECK, kCaller);
  gone.Activate(other)
      .Meanwhile([&] { Duel::Destroy(other, REASON_EFFECT); })
      .Decline(other)
      .Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
}

TEST(TriBrigade, TheLastingCardDestroyedByTheOpponentStopsTheirAttacks) {
  for (Player by : {opponent, me}) {
    Board board({.turn_player = opponent});
    Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
    Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
    if (by == opponent) {
      // Destroyed in the middle of an effect that goes on, it answers once that effect is over.
      Midway(board, [=] { Duel::Destroy(lasting, REASON_EFFECT); }).Trigger(lasting).Resolve();
    } else {
      board.Destroy(by, lasting).NeverOffering(lasting).Resolve();
    }
    EXPECT_EQ(board.CanAttack(theirs), by == me);
  }
}

// It summons a Level 4 or lower monster of the races from the hand, and locks Link Materials even
// with no zone to summon to.
TEST(TriBrigade, TheDrawerSummonsFromTheHandAndLocks) {
  Board board;
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .race = RACE_BEAST, .level = 5});
  board.Place(me, LOCATION_HAND, Plain{});
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  board.Activate(drawer).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  board.Place(me, LOCATION_HAND, kBeast);
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(warrior.IsCanBeLinkMaterial(board.Place(me, LOCATION_EXTRA, LinkOf(2)), me));
  EXPECT_FALSE(board.CanActivate(drawer));

  Board crowded;
  Card boxed_in = crowded.Place(me, LOCATION_MZONE, kDrawer);
  crowded.Place(me, LOCATION_HAND, kBeast);
  crowded.Fill(me, LOCATION_MZONE, 4);
  EXPECT_FALSE(crowded.CanActivate(boxed_in));

  Board full;
  Card other = full.Place(me, LOCATION_MZONE, kDrawer);
  Card waiting = full.Place(me, LOCATION_HAND, kBeast);
  full.Activate(other).Meanwhile([&] { full.Fill(me, LOCATION_MZONE, 4); }).Resolve();
  EXPECT_TRUE(waiting.IsLocation(LOCATION_HAND));
  Card held = full.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(held.IsCanBeLinkMaterial(full.Place(me, LOCATION_EXTRA, LinkOf(2)), me));
}

// From the Graveyard it draws 1 and puts 1 card of the hand on the bottom of the Deck, which may be
// the card it drew.
TEST(TriBrigade, TheDrawerDrawsThenPutsBack) {
  Board board;
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
  Card top = board.Place(me, LOCATION_DECK, Plain{});
  board.Place(me, LOCATION_HAND, Plain{});
  board.Destroy(opponent, drawer).Trigger(drawer).Choose({top}).Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_DECK));
  EXPECT_EQ(top.GetSequence(), 0);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  Card second = board.Place(me, LOCATION_MZONE, kDrawer);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();

  // Its draw and its put-back are declared for its player: here the opponent.
  Board theirs;
  Card drawer_of_theirs = theirs.Place(opponent, LOCATION_MZONE, kDrawer);
  theirs.Destroy(me, drawer_of_theirs)
      .Trigger(drawer_of_theirs)
      .Inspect([] {
        for (Category category : {CATEGORY_DRAW, CATEGORY_TODECK}) {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(1, category);
          ASSERT_TRUE(info.has_value());
          EXPECT_EQ(std::tuple(info->count, info->player, info->param),
                    std::tuple(0, PLAYER_1, std::int64_t{1}));
        }
      })
      .ChooseAny()
      .Resolve();

  // Its trigger waits for the end of the effect that sent it.
  Board midway;
  Card sent = midway.Place(me, LOCATION_MZONE, kDrawer);
  Card drawn = midway.Place(me, LOCATION_DECK, Plain{});
  Midway(midway, [sent] { Duel::SendtoGrave(sent, REASON_EFFECT); })
      .Trigger(sent)
      .Choose({drawn})
      .Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_DECK));
}

}  // namespace
