/*
 * Checks monsters whose effects hang on being turned face-up, on turning face-down again, or on
 * cards being sent to the Graveyard. How a monster is flipped matters, so the cases keep three
 * ways apart: Reposition for a Flip Summon, Flip for an effect, and an attack on a face-down
 * monster. Meanwhile changes the board between activation and resolution, which is how the cases
 * check conditions that are read again late. Where one case runs through several passcodes, the
 * code is printed with a failure.
 */
#include "board.h"

namespace {

constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};

// Turns the monster up by an effect, which is a flip but no Flip Summon. The card is captured by
// copy, because the parameter is gone once the Play has been returned.
Play Flip(Board& board, Card monster) {
  return board.Do(me, [=](const Call&) { Duel::ChangePosition(monster, POS_FACEUP_ATTACK); });
}

Play Send(Board& board, Group cards) { return board.SendToGrave(me, cards); }

void TurnFaceDown(Card monster) { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); }

TEST(FlipCycle, TurnsItselfDownOncePerTurnAndStay) {
  for (Passcode code : {15383415, 16509093, 2326738, 2694423}) {
    SCOPED_TRACE(code);
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    Card enemy = board.Place(opponent, LOCATION_MZONE);
    board.Activate(monster).Resolve();
    EXPECT_TRUE(monster.IsPosition(POS_FACEDOWN_DEFENSE));
    Flip(board, monster).Resolve();
    // Being turned up by an effect must not set off what a Flip Summon does: no monster is
    // destroyed and no card is drawn.
    EXPECT_TRUE(enemy.IsOnField());
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
    EXPECT_FALSE(board.CanActivate(monster));
    // Leaving the field and coming back counts as a new stay, so the effect can be used a second
    // time in the same turn.
    board.Destroy(opponent, monster).Resolve();
    board.SummonByEffect(monster).Resolve();
    board.Activate(monster).Resolve();
    Flip(board, monster).Resolve();
    // Two turn ends lead back to this player's turn. The monster has not left the field this time,
    // so it is the new turn that renews the effect.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(board.CanActivate(monster));
  }
}

TEST(FlipCycle, AFlipSummonDestroysAMonsterOrStartsInVain) {
  for (Passcode code : {15383415, 2694423, 16226786}) {
    Board board;
    Card enemy = board.Place(opponent, LOCATION_MZONE);
    board.Reposition(board.Place(me, LOCATION_MZONE, code, kSet)).Resolve();
    EXPECT_TRUE(enemy.IsReason(REASON_DESTROY)) << code;
    bool started = false;
    // The only enemy was destroyed above, so this flip has no target. The effect must start all
    // the same, and the callback records that a chain was there to be looked at.
    board.Reposition(board.Place(me, LOCATION_MZONE, code, kSet))
        .Inspect([&] { started = true; })
        .Resolve();
    EXPECT_TRUE(started) << code;
  }
}

TEST(FlipCycle, AFlipSummonDraws) {
  Board board;
  board.Reposition(board.Place(me, LOCATION_MZONE, 2326738, kSet)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(FlipCycle, FlippedByAnAttackItGrowsForTheTurn) {
  Board board;
  Card monster = board.Place(opponent, LOCATION_MZONE, 16509093, kSet);
  // Here the face-down monster is the opponent's, and the attack is what turns it up. Both gains
  // of 300 last until that turn ends.
  board.Attack(board.Place(me, LOCATION_MZONE), monster).Resolve();
  EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack() + 300);
  EXPECT_EQ(monster.GetDefense(), monster.GetBaseDefense() + 300);
  board.EndTurn().Resolve();
  EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack());
}

TEST(FlipCycle, TurnedDownAgainBeforeItsFlipResolvesItGetsNothing) {
  for (auto [code, change] :
       {std::pair(16509093, EFFECT_UPDATE_ATTACK), {16769305, EFFECT_CHANGE_LEVEL}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code, kSet);
    Play play = board.Reposition(monster);
    (code == 16769305 ? play.Trigger(monster, 0).Announce(monster.GetLevel() + 1) : play)
        .Meanwhile([&] { TurnFaceDown(monster); })
        .Resolve();
    // Asks for the change itself and not for the attack or level, as the effect must leave nothing
    // at all on a monster that is face-down when it resolves.
    EXPECT_FALSE(monster.IsHasEffect(change)) << code;
  }
}

TEST(FlipCycle, ARecruitedCopyDamagesItsTargetsController) {
  Board board({.turn_player = opponent});
  // In Defense Position its loss in battle costs its player no life points, so that the last check
  // sees the flip's damage alone.
  Card monster = board.Place(me, LOCATION_MZONE, 10110717, {.position = POS_FACEUP_DEFENSE});
  Card copy = board.Place(me, LOCATION_DECK, 10110717);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  board.Attack(first, monster).Trigger(monster).Resolve();
  EXPECT_TRUE(copy.IsPosition(POS_FACEDOWN_DEFENSE) && board.WasShown(copy, opponent));
  // Flipped by the attack, it damages; its recruiter, with no copy left in the Deck, is not
  // offered.
  board.Attack(second, copy).Forced(copy).Choose(first).NoLongerOffering(copy).Resolve();
  // The damage is 500 and follows the target: 8000 - 500 = 7500 for the opponent, whose monster
  // was chosen. Below, the monster chooses itself and its own player drops to 7500.
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  board.EndTurn().Resolve();
  Card own = board.Place(me, LOCATION_MZONE, 10110717, kSet);
  board.Reposition(own).Choose(own).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST(FlipCycle, SummonsItselfWhenSentFromTheHandOrDeck) {
  struct Case {
    Location from;
    // Whether the effect goes on to send a second card after the monster. The sending is then not
    // the last thing to happen, and the trigger must be offered even so.
    bool amid_effect;
  };
  for (auto [from, amid_effect] : {Case{LOCATION_HAND, false},
                                   {LOCATION_DECK, false},
                                   {LOCATION_HAND, true},
                                   {LOCATION_MZONE, false}}) {
    Board board;
    Card monster = board.Place(me, from, 11024707);
    Card after = board.Place(me, LOCATION_HAND);
    Play play =
        amid_effect ? board.SendToGraveAmidEffect(me, monster, after) : Send(board, monster);
    (from == LOCATION_MZONE ? play.NeverOffering(monster) : play.Trigger(monster)).Resolve();
    // The three conditions together are compared with the row: all must hold from the hand or
    // Deck, while from the field the monster just stays in the Graveyard.
    EXPECT_EQ(monster.IsOnField() && monster.IsFacedown() && board.WasShown(monster, opponent),
              from != LOCATION_MZONE);
  }
}

TEST(FlipCycle, OneSummonsItselfATurnAndNotOnceItLeftTheGraveyard) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, 11024707);
  Card second = board.Place(me, LOCATION_HAND, 11024707);
  Card remover = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(remover, LOCATION_MZONE)
      .SetOperation([first](const Call&) { Duel::Remove(first, POS_FACEUP, REASON_EFFECT); })
      .Register();
  Send(board, first)
      .Trigger(first)
      .RespondWhen([&] { return first.IsLocation(LOCATION_GRAVE); }, remover)
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
  // The first copy's use is spent though it summoned nothing, and copies share the limit.
  Send(board, second).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// It is shown to the opponent also when, with no room left, it stays in the Graveyard.
TEST(FlipCycle, ItIsShownAlsoWhenItFindsNoRoomAtResolution) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 11024707);
  Send(board, monster)
      .Trigger(monster)
      .Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 5); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.WasShown(monster, opponent));
}

TEST(FlipCycle, OnceFlippedItSummonsAMonsterSentInThisChain) {
  Board board;
  Card unflipped = board.Place(me, LOCATION_MZONE, 11024707);
  Card monster = board.Place(me, LOCATION_MZONE, 11024707, kSet);
  Group hand = board.Fill(me, LOCATION_HAND, 3);
  Card in_deck = board.Place(me, LOCATION_DECK);
  Card on_field = board.Place(me, LOCATION_MZONE);
  board.Reposition(monster).Resolve();
  // Being face-up is not enough, as the copy that was never flipped is not asked. Declining leaves
  // the turn's use open, which the next chain needs.
  Send(board, hand[0]).NeverOffering(unflipped).Decline(monster).Resolve();
  board
      .Do(me,
          [&](const Call&) {
            Duel::SendtoGrave(hand[1], REASON_EFFECT);
            // Splits the sending into two moments of one chain. The monster sent before the break
            // must still be in the offer.
            Duel::BreakEffect();
            Duel::SendtoGrave(Group::FromCards({in_deck, on_field}), REASON_EFFECT);
          })
      .Trigger(monster)
      .Offering({hand[1], in_deck})
      .Choose(in_deck)
      .Resolve();
  EXPECT_TRUE(in_deck.IsOnField() && in_deck.IsFacedown() && board.WasShown(in_deck, opponent));
  Send(board, hand[2]).NeverOffering(monster).Resolve();
}

// A monster let go as it was sent outside a chain, as the hand is cut down in the End Phase, is not
// of the next chain: that chain's sending offers its own monster alone, taken without asking.
TEST(FlipCycle, AMonsterLetGoOutsideAChainIsNotOfferedWithTheNextChains) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 11024707, kSet);
  board.Reposition(monster).Resolve();
  // One above the hand limit of 6, so the End Phase asks for exactly one discard, made outside a
  // chain.
  Group hand = board.Fill(me, LOCATION_HAND, 7);
  board.EndTurn().Choose(hand[0]).Decline(monster).Resolve();
  ASSERT_TRUE(hand[0].IsLocation(LOCATION_GRAVE));
  Send(board, hand[1]).Trigger(monster).Resolve();
  EXPECT_TRUE(hand[1].IsOnField() && hand[1].IsFacedown());
  EXPECT_TRUE(hand[0].IsLocation(LOCATION_GRAVE));
}

TEST(FlipCycle, ItTargetsTheSentMonsterOnceTheEffectThatSentItIsOver) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 11024707, kSet);
  Card sent = board.Place(me, LOCATION_HAND);
  // Sent after the monster by the same effect. Being a Spell, it is no second candidate, so no
  // choice has to be scripted.
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Reposition(monster).Resolve();
  board.SendToGraveAmidEffect(me, sent, spell).Trigger(monster).Respond(watcher).Resolve();
  EXPECT_TRUE(sent.IsOnField() && sent.IsFacedown());
  // The watcher answers the targeting, and its resolution shows as 100 life points on top of 8000.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(FlipCycle, TheFlipSparesATargetThatChangedSides) {
  Board board;
  Card enemy = board.Place(opponent, LOCATION_MZONE);
  board.Reposition(board.Place(me, LOCATION_MZONE, 16226786, kSet))
      .Meanwhile([&] { Duel::GetControl(enemy, me); })
      .Resolve();
  EXPECT_TRUE(enemy.IsOnField());
}

TEST(FlipCycle, SentFromTheHandItRecoversAnotherFlipMonster) {
  Board board;
  Card flip = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_FLIP});
  // The Deck comes first, with the Flip monster already waiting in the Graveyard, so only where
  // the card was sent from can explain that nothing is recovered.
  Send(board, board.Place(me, LOCATION_DECK, 16226786)).Resolve();
  EXPECT_TRUE(flip.IsLocation(LOCATION_GRAVE));
  Send(board, board.Place(me, LOCATION_HAND, 16226786)).Resolve();
  EXPECT_TRUE(flip.IsLocation(LOCATION_HAND) && board.WasShown(flip, opponent));
}

// A Synchro Monster for the flipped Tuner and a Level 4 monster.
Card PlaceSynchro(Board& board, Card tuner) {
  Card synchro =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = tuner.GetLevel() + 4});
  Synchro::AddProcedure(synchro);
  return synchro;
}

TEST(FlipCycle, TheLevelChangeUsesUpTheTurnsSynchroSummon) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, 16769305, kSet);
  int level = tuner.GetLevel();
  board.Place(opponent, LOCATION_MZONE);
  PlaceSynchro(board, tuner);
  board.Reposition(tuner).Trigger(tuner, 0).Announce(level + 1).Resolve();
  EXPECT_EQ(tuner.GetLevel(), level + 1);
  // Fits the raised level, so the refusal below comes from the spent use and not from the lack of
  // a monster to summon.
  PlaceSynchro(board, tuner);
  EXPECT_FALSE(board.CanActivate(tuner));
  board.Do(me, [=](const Call&) { TurnFaceDown(tuner); }).Resolve();
  Flip(board, tuner).NeverOffering(tuner).Resolve();
  // One turn end leads into the opponent's turn. The level is back, the first Synchro Monster fits
  // again, and the effect can be used there too.
  board.EndTurn().Resolve();
  EXPECT_EQ(tuner.GetLevel(), level);
  EXPECT_TRUE(board.CanActivate(tuner));
}

TEST(FlipCycle, SynchroSummonsWithAMonsterOfEitherSide) {
  for (Player holder : {me, opponent}) {
    Board board;
    Card tuner = board.Place(me, LOCATION_MZONE, 16769305, kSet);
    Card unflipped = board.Place(me, LOCATION_MZONE, 16769305);
    Card partner = board.Place(holder, LOCATION_MZONE);
    Card synchro = PlaceSynchro(board, tuner);
    // Declining the level change keeps the turn's single use for the Synchro Summon.
    board.Reposition(tuner).Decline(tuner).Resolve();
    EXPECT_FALSE(board.CanActivate(unflipped));
    // By the ordinary procedure only the player's own monsters serve, so with the opponent's
    // partner the effect is the one way to the summon.
    EXPECT_EQ(board.CanSpecialSummon(synchro), holder == me);
    board.Place(holder.Opponent(), LOCATION_MZONE);  // so that who targets shows
    board.Activate(tuner).Choose(partner).Choose({tuner, partner}).Resolve();
    EXPECT_TRUE(synchro.IsOnField() && synchro.IsSynchroSummoned());
    EXPECT_TRUE(synchro.GetMaterial().Equal(Group::FromCards({tuner, partner})));
    // The leave to use the partner as material must not outlast the summon.
    EXPECT_FALSE(partner.IsHasEffect(EFFECT_SYNCHRO_MATERIAL));
  }
}

TEST(FlipCycle, ASummonThatFallsThroughLeavesTheOpponentsMonsterAlone) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, 16769305, kSet);
  Card partner = board.Place(opponent, LOCATION_MZONE);
  Card synchro = PlaceSynchro(board, tuner);
  board.Reposition(tuner).Decline(tuner).Resolve();
  // The Tuner's effect is chained to its own destruction. The summon comes to nothing, and the
  // leave put on the opponent's monster has to be lifted in this case too.
  board.Destroy(opponent, tuner).Respond(tuner).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(partner.IsOnField());
  EXPECT_FALSE(partner.IsHasEffect(EFFECT_SYNCHRO_MATERIAL));
}

TEST(FlipCycle, AttacksOnlyInTheTurnOfItsFlipAndThenHides) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, 17649753, kSet);
  Card idler = board.Place(me, LOCATION_MZONE, 17649753, kSet);
  board.Reposition(attacker).Resolve();
  board.Reposition(idler).Resolve();
  board.Attack(attacker).Resolve();
  EXPECT_TRUE(attacker.IsFaceup());
  // Still face-up right after its attack, the attacker turns down only once the Battle Phase is
  // over. The idler was flipped in the same turn but did not attack, and stays face-up.
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(attacker.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(idler.IsFaceup());
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Back in its player's turn the idler is face-up but was flipped in an earlier turn, so it may
  // not attack.
  EXPECT_FALSE(board.CanAttack(idler));
}

}  // namespace
