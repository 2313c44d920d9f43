/*
 * Checks monsters whose effects are tied to Standby, Battle and End Phases, together with the
 * limits and costs around them. A typical test places a card, crosses phases with EndTurn or
 * ToMainPhase2, answers the expected prompts and compares life points, zones and statistics with
 * worked totals. Many tests add a second board where one condition differs, such as the card
 * leaving before its effect resolves. The turn player chosen for the board decides whose Standby
 * or End Phase is crossed first, so that setting and the number of EndTurn calls belong together.
 */
#include "board.h"

namespace {

constexpr Passcode kTyrant = 2316186;
constexpr Passcode kLure = 131182;
constexpr Passcode kRaider = 11954712;
constexpr Passcode kDigger = 12451640;
constexpr Passcode kTide = 14255590;
constexpr Passcode kSeer = 16404809;
constexpr Passcode kRevenant = 17601919;
constexpr Passcode kSquire = 19041767;
constexpr Passcode kHost = 25131968;
constexpr Passcode kGuest = 52126602;
constexpr Passcode kMole = 28139785;
constexpr Passcode kAcolyte = 29155212;
constexpr Passcode kIdol = 62121;

TEST(PhaseUpkeep, TheTyrantBurnsForEachOpposingMonsterInItsOwnStandbyPhase) {
  Board board;
  board.Place(me, LOCATION_MZONE, kTyrant);
  Card spare = board.Place(me, LOCATION_HAND, kTyrant);
  board.Fill(opponent, LOCATION_MZONE, 2);
  // Starts at the opposite of the expected answer, so the test also fails if the callback never
  // runs. The question is asked inside an effect because it needs one as the would-be summoner.
  bool summonable = true;
  board.Do(me, [&](const Call& call) { summonable = spare.IsCanBeSpecialSummoned(call.e, me); })
      .Resolve();
  EXPECT_FALSE(summonable);
  board.EndTurn().Resolve();
  // The first EndTurn crosses the opponent's Standby Phase, where the tyrant must stay quiet.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  board.EndTurn().Resolve();
  // 600 for each of the two opposing monsters.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1200);
}

TEST(PhaseUpkeep, TheTyrantGoneBeforeItsBurnResolvesBurnsNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kTyrant);
  board.Fill(opponent, LOCATION_MZONE, 2);
  board.EndTurn().Resolve();
  // Destroyed while its burn is waiting, the tyrant deals nothing: the effect needs its card at
  // resolution.
  board.EndTurn().Meanwhile([&] { Duel::Destroy(c, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(PhaseUpkeep, TheTideMillsTheOpponentForEachCopyInItsGraveyardInTheirStandbyPhase) {
  // Zero copies covers the case where there is nothing to count.
  for (int copies : {0, 2}) {
    Board board({.deck = 8});
    board.Place(me, LOCATION_MZONE, kTide);
    board.Fill(me, LOCATION_GRAVE, copies, {.code = kTide});
    // A copy in the opponent's own Graveyard, which must not be counted. It is also the 1 in the
    // expected total: with two copies of mine, 1 + 2 = 3.
    board.Place(opponent, LOCATION_GRAVE, kTide);
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 1 + copies);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), copies);
    board.EndTurn().Resolve();
    // My own Standby Phase has passed as well, and my Graveyard has not grown.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), copies);
  }
  // Turned face-down before it resolves, it mills nothing.
  Board board({.deck = 8});
  Card c = board.Place(me, LOCATION_MZONE, kTide);
  board.Place(me, LOCATION_GRAVE, kTide);
  board.EndTurn().Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 0);
}

TEST(PhaseUpkeep, TheHostGoesBackToTheHandAtTheEndOfEveryBattlePhase) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kHost);
  board.ToBattlePhase().Resolve();
  // Leaving the Battle Phase is what sets off the return, so the host must have entered one first.
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(c, opponent));
  // Destroyed before it resolves, it stays in the Graveyard.
  Board gone;
  Card fallen = gone.Place(me, LOCATION_MZONE, kHost);
  gone.ToBattlePhase().Resolve();
  gone.ToMainPhase2().Meanwhile([fallen] { Duel::Destroy(fallen, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_GRAVE));
  // The same in the opponent's turn: the return is not bound to its controller's Battle Phase.
  Board theirs({.turn_player = opponent});
  Card held = theirs.Place(me, LOCATION_MZONE, kHost);
  theirs.ToBattlePhase().Resolve();
  theirs.ToMainPhase2().Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
}

TEST(PhaseUpkeep, TheHostSendsItsGuestToTheOpponentOncePerTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kHost);
  Card copy = board.Place(me, LOCATION_MZONE, kHost);
  Card guest = board.Place(me, LOCATION_DECK, kGuest);
  Card held = board.Place(me, LOCATION_HAND, kGuest);
  EXPECT_EQ(c.GetMetatable().listed_names, std::vector<Passcode>{kGuest});
  // Both the Deck and the hand are searched, so two guests are offered.
  board.Activate(c).Offering({guest, held}).Choose({held}).Resolve();
  EXPECT_TRUE(held.IsControler(opponent) && held.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_EQ(held.GetSummonPlayer(), me);
  // The limit belongs to the name and not to the single card: the untouched second copy cannot be
  // used either.
  EXPECT_FALSE(board.CanActivate(c) || board.CanActivate(copy));
  // With no room on the opponent's field it is not offered.
  Board full;
  Card host = full.Place(me, LOCATION_MZONE, kHost);
  full.Place(me, LOCATION_HAND, kGuest);
  // Five monsters fill the opponent's Monster Zones, so a summon to that side is impossible from
  // the start.
  full.Fill(opponent, LOCATION_MZONE, 5);
  EXPECT_FALSE(full.CanActivate(host));
  // Filled before it resolves, the opponent's field takes nothing and no guest is chosen.
  Board filled;
  Card spare = filled.Place(me, LOCATION_MZONE, kHost);
  Card in_deck = filled.Place(me, LOCATION_DECK, kGuest);
  Card in_hand = filled.Place(me, LOCATION_HAND, kGuest);
  Group crowd = filled.Fill(opponent, LOCATION_HAND, 5);
  // The opponent's five cards come down while the host's effect is waiting. No Choose is scripted,
  // because no choice may be asked for once the field is full.
  filled.Activate(spare).Meanwhile([crowd] { Duel::SpecialSummon(crowd, opponent); }).Resolve();
  EXPECT_TRUE(in_deck.IsLocation(LOCATION_DECK) && in_hand.IsLocation(LOCATION_HAND));
}

TEST(PhaseUpkeep, SummonedByItsGuestTheHostMakesTheOpponentDrawTwoAndDiscardOne) {
  for (bool by_guest : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kHost);
    // The same summoning effect is put on a guest in one pass and on an ordinary monster in the
    // other, so the card behind the summon is the only difference.
    Card caller = board.Place(me, LOCATION_MZONE, by_guest ? Plain{.code = kGuest} : Plain{});
    Ignition(caller, LOCATION_MZONE)
        .SetOperation([c](const Call& call) { Duel::SpecialSummon(c, call.tp); })
        .Register();
    Card kept = board.Place(opponent, LOCATION_HAND);
    Play play = board.Activate(caller);
    (by_guest ? play.By(opponent).Choose({kept}) : play).Resolve();
    // Summoned by the guest: 1 card held + 2 drawn - 1 discarded = 2. Otherwise the hand keeps its
    // single card.
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), by_guest ? 2 : 1);
    EXPECT_EQ(kept.IsLocation(LOCATION_GRAVE), by_guest);
  }
  // Once per turn: a second copy summoned so gives nothing.
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kGuest);
  Ignition(caller, LOCATION_MZONE)
      .SetOperation([](const Call& call) {
        // Takes the first card of the hand, whatever it is. The second host is therefore added to
        // the hand only after the first has been summoned.
        Duel::SpecialSummon(Duel::GetFieldGroup(call.tp, LOCATION_HAND).GetFirst(), call.tp);
      })
      .Register();
  board.Place(me, LOCATION_HAND, kHost);
  Card kept = board.Place(opponent, LOCATION_HAND);
  board.Activate(caller).By(opponent).Choose({kept}).Resolve();
  board.Place(me, LOCATION_HAND, kHost);
  board.Activate(caller).Resolve();
  // The caller and both hosts are on the field, so the second summon did happen; the opponent's
  // hand still at 2 shows that it gave no draw.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 2);
}

TEST(PhaseUpkeep, TheMolePaysToMillAndGrowsByTheMilledMonstersLevel) {
  // A Level 4 monster gives 4 x 200 = 800. A Spell has no Level and gives 0, but it is still
  // milled and the price still paid.
  for (auto [top, gain] :
       {std::pair(Plain{.type = TYPE_EFFECT, .level = 4}, 800), {Plain{.type = TYPE_SPELL}, 0}}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kMole);
    // Placed last, so it lies on top of the Deck and is the card that gets milled.
    Card milled = board.Place(me, LOCATION_DECK, top);
    board.EndTurn().By(me).Trigger(c).Resolve();
    EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(me), 7500);
    // 1400 is the mole's own ATK and DEF; both grow by the same amount.
    EXPECT_EQ(c.GetAttack(), 1400 + gain);
    EXPECT_EQ(c.GetDefense(), 1400 + gain);
  }
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kMole);
  board.EndTurn().By(me).Decline(c).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // Only its own player's Deck matters at resolution: the opponent's may be empty.
  Board emptied;
  Card mole = emptied.Place(me, LOCATION_MZONE, kMole);
  Card top = emptied.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  emptied.EndTurn()
      .By(me)
      .Trigger(mole)
      .Meanwhile(
          [] { Duel::SendtoGrave(Duel::GetFieldGroup(opponent, LOCATION_DECK), REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_GRAVE));
}

TEST(PhaseUpkeep, DestroyedByTheOpponentTheMoleReturnsALowestLevelMonster) {
  for (Player by : {opponent, me}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kMole);
    Card low = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 2});
    Card tied = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 2});
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 3});
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 1});
    Play play = board.Destroy(by, c);
    // Destroyed by its own controller, the mole offers nothing.
    if (by == me) {
      play.NeverOffering(c).Resolve();
      continue;
    }
    play.By(me).Trigger(c).Offering({low, tied}).Choose({tied}).Resolve();
    EXPECT_TRUE(tied.IsLocation(LOCATION_HAND));
  }
}

TEST(PhaseUpkeep, TheAcolyteGrowsFiveTimesAtMostWhileItsIdolIsFaceUp) {
  Board board({.deck = 20});
  Card c = board.Place(me, LOCATION_MZONE, kAcolyte);
  EXPECT_EQ(c.GetAttack(), 1500);
  // The idol is on the opponent's side and still gives its 100, so either field counts.
  Card idol = board.Place(opponent, LOCATION_MZONE, kIdol);
  EXPECT_EQ(c.GetAttack(), 1600);
  // Six rounds for a gain that stops at five, so the last one must add nothing.
  for (int turn = 0; turn < 6; ++turn) {
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    if (turn == 0) {
      // 100 for the idol's presence and 100 for the first growth.
      EXPECT_EQ(c.GetAttack(), 1500 + 200);  // one flag a Standby Phase
    }
    board
        .Do(me,
            [](const Call&) {
              // The opponent draws in each of their turns, seven by the end of the test. Emptying
              // the hand keeps it below the limit, so no End Phase discard interrupts the later
              // turns.
              Duel::SendtoGrave(Duel::GetFieldGroup(opponent, LOCATION_HAND), REASON_EFFECT);
            })
        .Resolve();
  }
  // 100 from the idol plus five times 100 from growth: 2100.
  EXPECT_EQ(c.GetAttack(), 1500 + 600);
  EXPECT_EQ(c.GetDefense(), 1500 + 600);
  board.SendToGrave(me, idol).Resolve();
  // Without the idol the 100 for its presence goes, while the five growths stay. The two turns
  // that follow add nothing.
  EXPECT_EQ(c.GetAttack(), 1500 + 500);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(c.GetAttack(), 1500 + 500);
}

TEST(PhaseUpkeep, TheAcolyteGainsNothingWithoutItsIdolOrInTheOpponentsTurn) {
  for (Position idol : {POS_FACEUP_ATTACK, POS_FACEDOWN_DEFENSE}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kAcolyte);
    board.Place(me, LOCATION_MZONE, kIdol, {.position = idol});
    // Read after the idol is placed, so a face-up idol's 100 is already included and any
    // difference would be growth.
    int before = c.GetAttack();
    board.EndTurn().Resolve();  // the opponent's Standby Phase
    // A face-down idol must fail even in the acolyte's own Standby Phase, so this case goes one
    // turn further. With a face-up idol that turn would bring real growth.
    if (idol == POS_FACEDOWN_DEFENSE) board.EndTurn().Resolve();
    EXPECT_EQ(c.GetAttack(), before);
  }
}

// Its growth ends when it is turned face-down, so it does not start on a face-down card.
TEST(PhaseUpkeep, TheAcolyteTurnedFaceDownBeforeItsGrowthResolvesDoesNotGrow) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kAcolyte);
  board.Place(opponent, LOCATION_MZONE, kIdol);
  board.EndTurn().Resolve();
  board.EndTurn().Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); }).Resolve();
  board.ChangePosition(me, c, POS_FACEUP_ATTACK).Resolve();
  // The 100 comes from the idol being present. A growth that had started would show as 1700.
  EXPECT_EQ(c.GetAttack(), 1500 + 100);
}

TEST(PhaseUpkeep, TheRaiderPiercesAndIsAwayUntilItsControllersNextStandbyPhase) {
  Board board({.deck = 10});
  Card c = board.Place(me, LOCATION_MZONE, kRaider);
  board
      .Attack(c, board.Place(opponent, LOCATION_MZONE, {.defense = 800},
                             {.position = POS_FACEUP_DEFENSE}))
      .Resolve();
  // The piercing damage is 1000 over a DEF of 800, which puts the raider's ATK at 1800.
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  // The opponent's turn is not enough; the return waits for the Standby Phase of the raider's
  // controller.
  board.EndTurn().Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  // A battle without damage does not send it away.
  Board quiet;
  Card raider = quiet.Place(me, LOCATION_MZONE, kRaider);
  // 1800 against 1800: both are destroyed and nobody loses life points, so the raider simply stays
  // in the Graveyard.
  quiet.Attack(raider, quiet.Place(opponent, LOCATION_MZONE, {.attack = 1800})).Resolve();
  EXPECT_TRUE(raider.IsLocation(LOCATION_GRAVE));
  Board calm;
  Card idle = calm.Place(me, LOCATION_MZONE, kRaider);
  // The DEF of 2000 stops the attack, so the opponent takes no damage and the raider keeps its
  // place after the Battle Phase.
  calm.Attack(idle, calm.Place(opponent, LOCATION_MZONE, {.defense = 2000},
                               {.position = POS_FACEUP_DEFENSE}))
      .Resolve();
  calm.ToMainPhase2().Resolve();
  EXPECT_TRUE(idle.IsLocation(LOCATION_MZONE));
}

TEST(PhaseUpkeep, TheRaiderBroughtBackAndBanishedAgainMeanwhileStaysAway) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kRaider);
  board.Attack(c).Resolve();
  board.ToMainPhase2().Resolve();
  board.EndTurn().Resolve();
  // Coming back to the field ends the first banishment. The second one uses the same temporary
  // reason, so the card looks just as it did before, but the raider's pending return must not
  // claim it.
  board.Do(opponent, [&](const Call&) { Duel::SpecialSummon(c, opponent); }).Resolve();
  board
      .Do(opponent,
          [&](const Call&) { Duel::Remove(c, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY); })
      .Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
}

TEST(PhaseUpkeep, TheRaiderGoneBeforeItsTriggerResolvesIsNotBanished) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kRaider);
  board.Attack(c).Resolve();
  board.ToMainPhase2().Meanwhile([c] { Duel::Destroy(c, REASON_EFFECT); }).Resolve();
  // The banishment needs the raider still on the field; it does not follow the card into the
  // Graveyard.
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(PhaseUpkeep, TheRaiderThatCannotBeBanishedTriesOnceAndStays) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kRaider);
  board.Affect(c, EFFECT_CANNOT_REMOVE);
  board.Attack(c).Resolve();
  // The play ends even though the banishment fails, so the trigger is not repeated while the
  // raider stays on the field.
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST(PhaseUpkeep, TheRaiderBanishedInTheOpponentsTurnComesBackTheNextTurn) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_MZONE, kRaider);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 1000}), c).Resolve();
  // The attacker runs into the raider: 1800 - 1000 = 800, and 8000 - 800 = 7200. Damage dealt
  // while defending counts too.
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  // The very next turn is already the controller's, so a single EndTurn brings the raider back.
  board.EndTurn().Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST(PhaseUpkeep, OnlyOneLureStandsOnAField) {
  Board board;
  board.Place(me, LOCATION_MZONE, kLure);
  Card second = board.Place(me, LOCATION_HAND, kLure);
  // A face-down copy may lie beside the face-up one; what is refused is turning it up.
  Card hidden = board.Place(me, LOCATION_MZONE, kLure, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanSummon(second) || board.CanReposition(hidden));
  // Both start at the opposite of the expected answers, so a callback that did not run would be
  // noticed.
  bool mine = true, theirs = false;
  board
      .Do(me,
          [&](const Call& call) {
            mine = second.IsCanBeSpecialSummoned(call.e, me);
            // The limit is checked on the field that would receive the lure: mine has one, the
            // opponent's has none.
            theirs = second.IsCanBeSpecialSummoned(call.e, me, {.to = opponent});
          })
      .Resolve();
  EXPECT_FALSE(mine);
  EXPECT_TRUE(theirs);
}

TEST(PhaseUpkeep, TheLureDrawsAttacksAwayFromItsControllersOtherFaceUpMonsters) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_MZONE, kLure);
  board.Place(me, LOCATION_MZONE);
  Card hidden = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Of my three monsters the face-up ordinary one is shielded. The lure and the face-down monster
  // remain as targets.
  Group targets = attacker.GetAttackableTarget().monsters;
  EXPECT_EQ(targets.size(), 2);
  EXPECT_TRUE(targets.IsContains(c) && targets.IsContains(hidden));
}

TEST(PhaseUpkeep, DestroyedByBattleTheLureJoinsTheOpponentAtTheEndOfTheBattlePhase) {
  // Where the lure is when its effect is due: still in the Graveyard, banished before the trigger,
  // or banished between the trigger and its resolution. The last two must both leave it off the
  // field.
  enum When { kStays, kMovedBefore, kMovedMeanwhile };
  for (When when : {kStays, kMovedBefore, kMovedMeanwhile}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kLure);
    board.Attack(c, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
    auto banish = [c] { Duel::Remove(c, POS_FACEUP, REASON_EFFECT); };
    if (when == kMovedBefore) board.Do(me, [&](const Call&) { banish(); }).Resolve();
    Play play = board.ToMainPhase2();
    (when == kMovedMeanwhile ? play.Meanwhile(banish) : play).Resolve();
    EXPECT_EQ(c.IsControler(opponent) && c.IsLocation(LOCATION_MZONE), when == kStays);
    if (when == kStays) {
      // It stands on the opponent's field, but its former controller is the one who summons it.
      EXPECT_EQ(c.GetSummonPlayer(), me);
    }
  }
  // A face-up one on the opponent's field keeps it out.
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kLure);
  board.Attack(c, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
  // Placed only after the battle, when the first lure is already in the Graveyard. The limit of
  // one face-up lure then blocks the opponent's field.
  board.Place(opponent, LOCATION_MZONE, kLure);
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(PhaseUpkeep, DestroyedByASpellOrTrapTheLureDestroysAnOpposingMonster) {
  // The type is that of the card whose effect destroys the lure. Spells and Traps are answered, a
  // monster's effect is not.
  for (auto [type, answers] :
       {std::pair(TYPE_SPELL, true), {TYPE_TRAP, true}, {TYPE_MONSTER, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kLure);
    Card foe = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    Card other = board.Place(opponent, LOCATION_MZONE);
    // My own monster, which must not appear among the choices. Of the opponent's two, the
    // face-down one can be chosen as well.
    board.Place(me, LOCATION_MZONE);
    Play play = board.Do(
        opponent, [&](const Call&) { Duel::Destroy(c, REASON_EFFECT); }, type);
    (answers ? play.By(me).Offering({foe, other}).Choose({foe}) : play).Resolve();
    EXPECT_EQ(foe.IsLocation(LOCATION_GRAVE), answers);
  }
  // With no opposing monster it still resolves, and nothing happens.
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kLure);
  // No target is scripted here, since the opponent has no monster to pick.
  board.Destroy(opponent, c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(PhaseUpkeep, TheDiggerSearchesAPendulumThisEndPhaseAndPaysItselfForEarthNextTurn) {
  Board board({.deck = 10});
  Card c = board.Place(me, LOCATION_HAND, kDigger);
  Card pendulum = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM});
  // A Pendulum Monster of another attribute, which must be missing from the offer below. The two
  // that are offered give no attribute, so the default has to be one that the digger accepts.
  board.Place(me, LOCATION_DECK,
              {.type = TYPE_EFFECT | TYPE_PENDULUM, .attribute = ATTRIBUTE_WIND});
  Card spare = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM});
  Card earth = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
  // The digger has to be Normal Summoned from the hand: both of its searches depend on it.
  board.Summon(c).Resolve();
  board.EndTurn()
      .Trigger(c)
      .Offering({pendulum, spare})
      .Choose({pendulum})
      .NoLongerOffering(c)  // once in that End Phase, though another is left
      .Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(pendulum, opponent));
  // The opponent's End Phase lies between the two searches and offers neither.
  board.EndTurn().NeverOffering(c).Resolve();
  // The 1 picks the digger's other End Phase effect, the Tribute search. Its target need not be a
  // Pendulum Monster, and the digger itself is the price.
  board.EndTurn().Trigger(c, 1).Choose({earth}).Resolve();
  EXPECT_TRUE(earth.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

// With my next turn skipped whole, the Tribute search is offered in the End Phase of my turn after
// it, the next that is played.
TEST(PhaseUpkeep, TheDiggersTributeSearchOutlastsASkippedTurn) {
  Board board({.deck = 10});
  Card c = board.Place(me, LOCATION_HAND, kDigger);
  Card earth = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_WIND});  // drawn
  board.Summon(c).Resolve();
  board.EndTurn().NeverOffering(c).Resolve();
  // Set during the opponent's turn, so it hits my next one, and it expires at the end of a turn of
  // mine so that later turns are played normally.
  board.Affect(me, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
  board.EndTurn().NeverOffering(c).Resolve();
  // The single EndTurn above moved the count by two, because the skipped turn is counted as well.
  EXPECT_EQ(Duel::GetTurnCount(), 6);
  board.EndTurn().Resolve();
  board.EndTurn().Trigger(c, 1).Choose({earth}).Resolve();
  EXPECT_TRUE(earth.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

// The Pendulum search needs the card still there; the Tribute search has paid with it.
TEST(PhaseUpkeep, TheDiggerGoneBeforeItsPendulumSearchResolvesSearchesNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kDigger);
  Card pendulum = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM});
  board.Summon(c).Resolve();
  // A Pendulum Monster is available, so it stays in the Deck because the digger is gone and not
  // for lack of a target.
  board.EndTurn().Trigger(c).Meanwhile([&] { Duel::Destroy(c, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_DECK));
}

TEST(PhaseUpkeep, TheDiggerOffersNothingWithoutANormalSummon) {
  Board board;
  // Put straight on the field, so no Normal Summon ever took place, although the Deck holds a
  // valid target.
  Card c = board.Place(me, LOCATION_MZONE, kDigger);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM});
  board.EndTurn().NeverOffering(c).Resolve();
}

TEST(PhaseUpkeep, TheSeerExcavatesFiveForASpellOrTrapInTheEndPhaseOfItsSummon) {
  for (bool take : {true, false}) {
    Board board({.deck = 10});
    Card c = board.Place(me, LOCATION_HAND, kSeer);
    Group top = board.Fill(me, LOCATION_DECK, 4);
    // Added after the four monsters, so it is on top of them and all five are excavated together.
    Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
    board.Summon(c).Resolve();
    Play play = board.EndTurn().Trigger(c);
    (take ? play.Yes().Choose({trap}) : play.No()).Resolve();
    // The seer goes to the Graveyard whether or not a card is taken.
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
    // When the offer is refused, the trap stays out of the hand and the four monsters are still
    // sent away as excavated cards.
    EXPECT_EQ(trap.IsLocation(LOCATION_HAND), take);
    for (Card card : top)
      EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && card.IsReason(REASON_EXCAVATE));
  }
  Board board;
  Card special = board.Place(me, LOCATION_HAND, kSeer),
       placed = board.Place(me, LOCATION_MZONE, kSeer);
  // Neither copy was Normal Summoned: one was Special Summoned and the other placed directly. Both
  // must stay silent.
  board.SummonByEffect(special).Resolve();
  board.EndTurn().NeverOffering(placed).NeverOffering(special).Resolve();
}

TEST(PhaseUpkeep, TheRevenantBecomesAContinuousSpellThatWeakensTheOpponentEachStandbyPhase) {
  Board board({.deck = 10});
  Card c = board.Place(me, LOCATION_MZONE, kRevenant);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1500, .defense = 1500});
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  board.Destroy(opponent, c).By(me).Yes().Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_SZONE) && c.IsContinuousSpell());
  // It arrives without counters; they come with the Standby Phases.
  EXPECT_EQ(c.GetCounter(CounterKind{0x2f}), 0);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // One counter for the opponent's Standby Phase and one for mine.
  EXPECT_EQ(c.GetCounter(CounterKind{0x2f}), 2);
  // 100 less for each counter: 1500 - 200 = 1300. My own monster keeps its 1500.
  EXPECT_EQ(foe.GetAttack(), 1300);
  EXPECT_EQ(foe.GetDefense(), 1300);
  EXPECT_EQ(mine.GetAttack(), 1500);
}

TEST(PhaseUpkeep, TheRevenantGoesToTheGraveyardWhenNotDestroyedFaceUpInTheMonsterZone) {
  Board board;
  // Destroyed, but face-down. The second card below is face-up but sent without being destroyed,
  // so each fails one condition.
  Card hidden = board.Place(me, LOCATION_MZONE, kRevenant, {.position = POS_FACEDOWN_DEFENSE});
  board.Destroy(opponent, hidden).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_GRAVE));
  Card sent = board.Place(me, LOCATION_MZONE, kRevenant);
  board.SendToGrave(opponent, sent).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
}

TEST(PhaseUpkeep, TheSquireSurvivesOneBattleATurn) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_MZONE, kSquire);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The second attacker is as strong as the first, so the different outcome comes from the
  // protection being used up and not from the battle.
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(first, c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  board.Attack(second, c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(PhaseUpkeep, InTheOpponentsEndPhaseTheSquirePaysToSummonAGemini) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_MZONE, kSquire);
  Card gemini = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_GEMINI});
  Card other = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_GEMINI});
  // An Effect Monster that is not a Gemini, which must be missing from the offer below.
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  board.EndTurn()
      .By(me)
      .Trigger(c)
      .Offering({gemini, other})
      .Choose({gemini})
      .InPosition(POS_FACEUP_ATTACK)
      .NoLongerOffering(c)  // once per turn, though the other Gemini is left
      .Resolve();
  EXPECT_TRUE(gemini.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  // The summon costs 500, paid once.
  EXPECT_EQ(Duel::GetLP(me), 7500);
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_GEMINI});
  // My own End Phase: Gemini Monsters are in the hand, but the squire acts only in the opponent's.
  board.EndTurn().NeverOffering(c).Resolve();
}

TEST(PhaseUpkeep, TheSquireGoneBeforeItsSummonResolvesSummonsNothing) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_MZONE, kSquire);
  Card gemini = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_GEMINI});
  board.EndTurn().By(me).Trigger(c).Meanwhile([&] { Duel::Destroy(c, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(gemini.IsLocation(LOCATION_HAND));
  // The 500 was paid on use and stays paid, although the squire is gone and nothing is summoned.
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

}  // namespace
