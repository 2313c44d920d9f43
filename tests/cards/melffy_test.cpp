/*
 * Plays short scripted duels to check three cards: a monster that goes back to the hand when the
 * opponent summons or attacks it, a Spell that searches the Deck or recycles from the Graveyard,
 * and an Xyz Monster that searches and negates. A test places cards on a Board, starts an action,
 * and lists in order the answers and checks expected while it plays. Resolve closes that list,
 * after which locations, Life Points and the turn count are read. Scenes share the constants and
 * WithProcedure but no duel state, since each builds its own Board.
 */
#include "board.h"

namespace {

constexpr Passcode kReturner = 20003027, kSearch = 25687946, kXyz = 30439101;

const Plain kMelffy = {
    .type = TYPE_EFFECT, .setcodes = {SET_MELFFY}, .race = RACE_BEAST, .level = 2};
// Has the race and Level of kMelffy but neither its set code nor its Effect type, so it serves
// both as a monster the returner may call and as one the Melffy conditions must refuse.
const Plain kBeast = {.race = RACE_BEAST, .level = 2};

// A monster of the player's in the hand that has a Special Summon procedure of its own.
Card WithProcedure(Board& board, Player player, const Plain& plain = {}) {
  Card monster = board.Place(player, LOCATION_HAND, plain);
  // Registered for the hand, where the monster has just been placed. Without it a plain monster
  // would give board.SpecialSummon no procedure to carry out.
  FreeProcedure(monster, LOCATION_HAND).Register();
  return monster;
}

TEST(Melffy, TheReturnerGoesBackWhenTheOpponentSummonsAndCallsABeast) {
  Board board({.turn_player = opponent});
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  Card beast = board.Place(me, LOCATION_DECK, kBeast);
  // Three decoys, each wrong in one way: a Level too high, another race, and the returner's own
  // name. The Offering below lists the one Beast that is left.
  board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 3});
  board.Place(me, LOCATION_DECK, {.race = RACE_WARRIOR, .level = 2});
  board.Place(me, LOCATION_DECK, kReturner);
  board.Summon(board.Place(opponent, LOCATION_HAND))
      .By(me)
      .Trigger(returner)
      .Inspect([] {
        // Looked up as a possible operation and not a certain one, because the player may still
        // decline the call. The 1 is the chain link, the returner's being the first.
        std::optional<OperationInfo> info =
            Duel::GetPossibleOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        // An ASSERT, since the next lines dereference the optional. It leaves only this lambda, so
        // the rest of the scenario still runs.
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->player, me);
        EXPECT_EQ(info->places(), LOCATION_DECK);
      })
      .Yes()
      .Offering({beast})
      .Choose({beast})
      .Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(returner, opponent));
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(beast.IsControler(me));
  // One count for the three triggers, for every copy.
  Card copy = board.Place(me, LOCATION_MZONE, kReturner);
  // The Normal Summon above spent the use. The copy was placed after that chain ended and has
  // answered nothing itself, yet it stays silent at a Special Summon and then at an attack on it.
  board.SpecialSummon(WithProcedure(board, opponent)).NeverOffering(copy).Resolve();
  board.Attack(board.Place(opponent, LOCATION_MZONE), copy).NeverOffering(copy).Resolve();
}

TEST(Melffy, TheReturnersCallIsOptionalAndNeedsRoom) {
  {
    Board board({.turn_player = opponent});
    Card returner = board.Place(me, LOCATION_MZONE, kReturner);
    Card beast = board.Place(me, LOCATION_DECK, kBeast);
    // No declines the call alone: the return to the hand is not part of the question and still
    // takes place.
    board.SpecialSummon(WithProcedure(board, opponent)).By(me).Trigger(returner).No().Resolve();
    EXPECT_TRUE(returner.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(beast.IsLocation(LOCATION_DECK));
  }
  // With no Beast to call, nothing is asked.
  Board board({.turn_player = opponent});
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  // Neither card can be called, the first for its Level and the second for its name, so the chain
  // below carries no Yes or No.
  board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 3});
  board.Place(me, LOCATION_DECK, kReturner);
  board.Summon(board.Place(opponent, LOCATION_HAND)).By(me).Trigger(returner).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_HAND));
}

// Gone from the field before it resolves, it neither returns nor calls.
TEST(Melffy, TheReturnerThatLeftDoesNothing) {
  Board board({.turn_player = opponent});
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  // A Beast that could be called, so its staying in the Deck shows that the call fell together
  // with the return and not for want of a monster.
  Card beast = board.Place(me, LOCATION_DECK, kBeast);
  board.Summon(board.Place(opponent, LOCATION_HAND))
      .By(me)
      .Trigger(returner)
      .Meanwhile([&] { Duel::Remove(returner, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(beast.IsLocation(LOCATION_DECK));
}

// My own summon does not start it; an opposing attack on it does.
TEST(Melffy, TheReturnerAnswersTheOpponentOnly) {
  {
    Board board;
    Card returner = board.Place(me, LOCATION_MZONE, kReturner);
    board.Summon(board.Place(me, LOCATION_HAND)).NeverOffering(returner).Resolve();
  }
  Board board({.turn_player = opponent});
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The trigger takes the attack target off the field, so the opponent is asked whether to attack
  // anew. The No matters to the last check: a direct attack with 3000 would leave 5000 Life
  // Points, not 8000.
  board.Attack(attacker, returner).By(me).Trigger(returner).By(opponent).No().Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// The opponent summoned the monster, though an earlier link's cost has banished it since, to my
// side for one of mine.
TEST(Melffy, TheReturnerAnswersASummonedMonsterBanishedBeforeItsLink) {
  for (Player owner : {opponent, me}) {
    SCOPED_TRACE(owner == opponent ? "the opponent's own monster" : "a monster of mine");
    Board board({.turn_player = opponent});
    Card returner = board.Place(me, LOCATION_MZONE, kReturner);
    Card summoned = board.Place(opponent, LOCATION_HAND, {}, {.owner = owner});
    // Being forced, this trigger goes on the chain ahead of the optional one, so its cost is
    // already paid when the returner is offered.
    board.BanishesItselfOn(summoned, EVENT_SUMMON_SUCCESS, /*forced=*/true);
    board.Summon(summoned).Forced(summoned).By(me).Trigger(returner).Resolve();
    // Guards the premise. With me as the owner, the banished card is under my control again, so a
    // condition that read its present controller would take the summon for mine and refuse.
    ASSERT_TRUE(summoned.IsLocation(LOCATION_REMOVED) && summoned.IsControler(owner));
    EXPECT_TRUE(returner.IsLocation(LOCATION_HAND));
  }
}

// It comes back at the End Phase of my own turn, after its return in the same turn.
TEST(Melffy, TheReturnerComesBackInYourEndPhase) {
  {
    Board board({.turn_player = opponent});
    Card returner = board.Place(me, LOCATION_HAND, kReturner);
    // The End Phase reached here is the opponent's, so a returner already in my hand is not
    // offered.
    board.EndTurn().NeverOffering(returner).Resolve();
  }
  Board board;
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  // The summon has to be the opponent's and yet fall in my turn, so that my own End Phase follows
  // in the same turn. An effect makes that possible.
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).By(me).Trigger(returner).Resolve();
  ASSERT_TRUE(returner.IsLocation(LOCATION_HAND));
  Card copy = board.Place(me, LOCATION_HAND, kReturner);
  // Both cards in the hand could answer until one does. The first use then counts for the name,
  // which is why the copy is checked with NoLongerOffering and not with NeverOffering.
  board.EndTurn().Trigger(returner).NoLongerOffering(copy).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(copy.IsLocation(LOCATION_HAND));
}

TEST(Melffy, TheSearchTakesUpToFourNamesAndEndsTheMainPhase) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSearch);
  Plain twin = kMelffy;
  // Giving both cards one code makes them one name. The monsters from Fill keep separate names, or
  // three of them could not be picked together.
  twin.code = 99100001;
  Card first = board.Place(me, LOCATION_DECK, twin);
  Card second = board.Place(me, LOCATION_DECK, twin);
  // With the twins' shared name this makes five names in the Deck, one more than the Spell may
  // take.
  Group others = board.Fill(me, LOCATION_DECK, 4, kMelffy);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_MELFFY}});
  board.Place(me, LOCATION_MZONE);  // would attack, were there a Battle Phase
  board.Activate(spell).Choose({first, others[0], others[1], others[2]}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && others[2].IsLocation(LOCATION_HAND));
  // Each stays behind for its own reason: second shares its name with first, and others[3] would
  // be a fifth name.
  EXPECT_TRUE(second.IsLocation(LOCATION_DECK) && others[3].IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.WasShown(others[0], opponent));
  EXPECT_EQ(Duel::GetTurnCount(), 4);  // Main Phase 1 ended, and the turn with no Battle Phase
}

// The picked monsters are shown only when at least one reached the hand, and then all of them;
// a search that moved nothing leaves the phase alone.
TEST(Melffy, TheSearchShowsItsPicksOnlyIfOneArrived) {
  // picked is how many monsters the Spell finds, and diverted how many of them are banished on
  // their way to the hand. shown and turn are the results expected.
  struct Case {
    int picked, diverted;
    bool shown;
    int turn;
  };
  // With 1 picked and 1 diverted nothing arrives, so nothing is shown and the turn stays at 3.
  // With 2 and 1, one arrives, so both are shown, the banished one included, and the turn moves on
  // to 4.
  for (const Case& c : {Case{1, 1, false, 3}, Case{2, 1, true, 4}, Case{1, 0, true, 4}}) {
    SCOPED_TRACE(testing::Message() << c.picked << " picked, " << c.diverted << " diverted");
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSearch);
    Group picks = board.Fill(me, LOCATION_DECK, c.picked, kMelffy);
    // Diverts from the front, so picks[0] is banished whenever diverted is above zero. The
    // location check below relies on that.
    for (int i = 0; i < c.diverted; ++i) DivertFromHand(picks[i]);
    board.Activate(spell).Choose(picks).Resolve();
    EXPECT_TRUE(picks[0].IsLocation(c.diverted ? LOCATION_REMOVED : LOCATION_HAND));
    for (Card pick : picks) EXPECT_EQ(board.WasShown(pick, opponent), c.shown);
    EXPECT_EQ(Duel::GetTurnCount(), c.turn);
  }
}

// Not after a Special Summon of a monster that is not Melffy.
TEST(Melffy, TheSearchNeedsATurnOfMelffySummonsOnly) {
  for (auto [plain, offered] : {std::pair(kMelffy, true), {kBeast, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSearch);
    // Gives the Spell something to find, so that only the earlier summon can decide whether it may
    // be activated.
    board.Place(me, LOCATION_DECK, kMelffy);
    board.SpecialSummon(WithProcedure(board, me, plain)).Resolve();
    EXPECT_EQ(board.CanActivate(spell), offered);
  }
}

TEST(Melffy, TheSearchEndsMainPhaseTwoAndOnlySearchesInBattle) {
  {
    Board board;
    board.ToMainPhase2().Resolve();
    Card spell = board.Place(me, LOCATION_HAND, kSearch);
    Card found = board.Place(me, LOCATION_DECK, kMelffy);
    board.Activate(spell).Choose({found}).Resolve();
    EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
    EXPECT_EQ(Duel::GetTurnCount(), 4);
  }
  Board board;
  // Placed in the Spell & Trap Zone and not in the hand, because here it is used during the Battle
  // Phase.
  Card spell = board.Place(me, LOCATION_SZONE, kSearch);
  Card found = board.Place(me, LOCATION_DECK, kMelffy);
  Card attacker = board.Place(me, LOCATION_MZONE);
  board.Attack(attacker)
      .RespondWhen([] { return Duel::IsBattlePhase(); }, spell)
      .Choose({found})
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  // The attack still goes through after the search: 8000 less the 1000 of a default monster is
  // 7000. The turn count of 3 shows that no phase was cut short.
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_EQ(Duel::GetTurnCount(), 3);
  // The lock on other Special Summons holds for the rest of the turn.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kBeast)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kMelffy)));
}

TEST(Melffy, TheSearchRecyclesTwoFromTheGrave) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kSearch);
  Card copy = board.Place(me, LOCATION_GRAVE, kSearch);
  Card first = board.Place(me, LOCATION_GRAVE, kMelffy);
  // A Spell with the set code, to show that the recycling takes Melffy cards of other kinds than
  // monsters.
  Card second = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_MELFFY}});
  board.Place(me, LOCATION_GRAVE, kBeast);
  // The first Choose names the two targets on activation. The second, at resolution, picks the one
  // for the hand, and the other goes to the Deck.
  board.Activate(spell).Choose({first, second}).Choose({second}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(first.IsLocation(LOCATION_DECK));
  int deck = Duel::GetFieldGroupCount(me, LOCATION_DECK);
  // Asking for as many cards as the Deck holds returns all of it from the top down, so index deck
  // - 1 is the bottom card.
  EXPECT_EQ(Duel::GetDecktopGroup(me, deck)[deck - 1], first);  // at the bottom
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
  // Once a turn for the name.
  board.Place(me, LOCATION_GRAVE, kMelffy);
  // The earlier targets have left the Graveyard, so two new ones are needed. Without them the copy
  // would be refused for lack of targets and the limit would go untested.
  board.Place(me, LOCATION_GRAVE, kMelffy);
  EXPECT_FALSE(board.CanActivate(copy));
}

// The recycling names no player in what it declares, whoever uses it.
TEST(Melffy, TheRecyclingDeclaresNoPlayer) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_GRAVE, kSearch);
  Card first = board.Place(opponent, LOCATION_GRAVE, kMelffy);
  Card second = board.Place(opponent, LOCATION_GRAVE, kMelffy);
  Group pair = Group(first).AddCard(second);
  board.Activate(spell)
      .Choose({first, second})
      .Inspect([&] {
        // Both categories name both targets with a count of 1, because one card goes each way and
        // which is which is settled only at resolution.
        for (Category category : {CATEGORY_TOHAND, CATEGORY_TODECK}) {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(1, category);
          ASSERT_TRUE(info.has_value());
          EXPECT_TRUE(info->cards.Equal(pair));
          EXPECT_EQ(info->count, 1);
          EXPECT_EQ(info->player, PLAYER_0);
        }
      })
      .Choose({second})
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND) && first.IsLocation(LOCATION_DECK));
}

TEST(Melffy, TheRecyclingNeedsBothTargets) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kSearch);
  Card first = board.Place(me, LOCATION_GRAVE, kMelffy);
  Card second = board.Place(me, LOCATION_GRAVE, kMelffy);
  // No second Choose follows: with one target gone, the question of which card goes to the hand
  // does not arise.
  board.Activate(spell)
      .Choose({first, second})
      .Meanwhile([&] { Duel::Remove(first, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kSearch)));
}

// Two Level 2 monsters, and no more even with a third to hand.
TEST(Melffy, TheXyzIsSummonedWithExactlyTwoLevelTwoMonsters) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
  Group twos = board.Fill(me, LOCATION_MZONE, 3, kBeast);
  board.Place(me, LOCATION_MZONE, {.level = 3});
  // Three Level 2 monsters are on the field, so a minimum of 3 fails because of the card's own
  // limit and not for lack of materials.
  EXPECT_FALSE(xyz.IsXyzSummonable({.min = 3}));
  board.SpecialSummon(xyz)
      .Offering({twos[0], twos[1], twos[2]})
      .Choose({twos[0], twos[1]})
      .Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned());
  EXPECT_EQ(xyz.GetOverlayCount(), 2);
  EXPECT_TRUE(twos[2].IsLocation(LOCATION_MZONE));
}

TEST(Melffy, TheXyzSearchesAnyMelffyCard) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card material = board.Attach(xyz);
  board.Attach(xyz);
  Card spell = board.Place(me, LOCATION_DECK, kSearch);
  board.Place(me, LOCATION_DECK, kMelffy);
  // The first Choose pays the material and the second takes the card from the Deck, here a Spell
  // and not a monster.
  board.Activate(xyz, 0).Choose({material}).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  // One of the two materials and a Melffy monster in the Deck are left, so only the spent use
  // stands in the way.
  EXPECT_FALSE(board.CanActivate(xyz, 0));
}

TEST(Melffy, TheXyzAnswersAMelffyReturnedToYourHand) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card melffy = board.Place(me, LOCATION_MZONE, kMelffy);
  Card negated = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card other = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // Already negated, this monster is no target, which is why Offering lists only the other one.
  board.Affect(other, EFFECT_DISABLE);
  board.SendToHand(me, melffy).Trigger(xyz).Offering({negated}).Choose({negated}).Resolve();
  EXPECT_TRUE(negated.IsDisabled());
  EXPECT_TRUE(negated.IsHasEffect(EFFECT_CANNOT_ATTACK));
  // Once a turn for the name.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // Both earlier monsters are negated by now, so the new one supplies a target. Only the spent use
  // can keep the Xyz silent.
  board.SendToHand(me, board.Place(me, LOCATION_MZONE, kMelffy)).NeverOffering(xyz).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(negated.IsDisabled());

  // A target turned face-down before it resolves keeps its effects and its attacks once flipped.
  Board hidden;
  Card second = hidden.Place(me, LOCATION_MZONE, kXyz);
  Card returned = hidden.Place(me, LOCATION_MZONE, kMelffy);
  Card set = hidden.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  hidden.SendToHand(me, returned)
      .Trigger(second)
      .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Flipped up before the check, so that a negation merely hidden by the face-down position would
  // come to light.
  hidden.ChangePosition(opponent, set, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(set.IsDisabled() || set.IsHasEffect(EFFECT_CANNOT_ATTACK));
}

// Returned in the middle of an effect, the Melffy is still answered.
TEST(Melffy, TheXyzDoesNotMissItsTiming) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card melffy = board.Place(me, LOCATION_MZONE, kMelffy);
  Card negated = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board
      .Do(me,
          [&](const Call& call) {
            Duel::SendtoHand(melffy, REASON_EFFECT);
            // Separates the return from the recovery, making the gain of 100 Life Points the last
            // thing to happen. An optional trigger that had to follow its event at once would miss
            // its chance here.
            Duel::BreakEffect();
            Duel::Recover(call.tp, 100, REASON_EFFECT);
          })
      .Trigger(xyz)
      .Choose({negated})
      .Resolve();
  EXPECT_TRUE(negated.IsDisabled());
}

// Not for a face-down Melffy, another monster, or one that did not leave a Monster Zone.
TEST(Melffy, TheXyzsNearMisses) {
  for (int setup : {0, 1, 2}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    // A monster that could be negated, so that the silence below comes from the returned card and
    // not from a missing target.
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Card returned =
        setup == 0   ? board.Place(me, LOCATION_MZONE, kMelffy, {.position = POS_FACEDOWN_DEFENSE})
        : setup == 1 ? board.Place(me, LOCATION_MZONE, kBeast)
                     : board.Place(me, LOCATION_GRAVE, kMelffy);
    board.SendToHand(me, returned).NeverOffering(xyz).Resolve();
  }
}

// The searches of the Spell and of the Xyz, chosen at resolution, are declared for no player: here
// the cards are the opponent's.
TEST(Melffy, TheSearchesAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kSearch);
    board.Place(opponent, LOCATION_DECK, kMelffy);
    // The declaration is read before a card is picked. Its count is 1, although the Spell can take
    // up to four.
    board.Activate(spell)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card xyz = board.Place(opponent, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  board.Place(opponent, LOCATION_DECK, kMelffy);
  // The first ChooseAny answers for the material, the second for the card to find. The declaration
  // is read between them, with the cost paid and nothing yet chosen from the Deck.
  board.Activate(xyz, 0)
      .ChooseAny()
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
