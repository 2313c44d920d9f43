/*
 * Plays out the effects of the Punk cards on small simulated boards, then checks where cards end
 * up, Life Points, Attack and what is offered. A test places cards on a Board, starts a chain with
 * a call such as Activate, SpecialSummon or Destroy, scripts the answers in the order they come
 * up, and calls Resolve before it reads the result. Checks of a once-per-turn limit keep the
 * effect's other needs met, so that a refusal can be put down to the limit. Duel calls name no
 * board, and no test goes back to an earlier board after building a later one.
 */
#include "board.h"

namespace {

constexpr Passcode kXyz = 11441009, kSummoner = 13258285, kTrap = 17691568, kFusion = 18313046,
                   kSearcher = 19535693, kSynchro = 28403802;

// Has no passcode, so it counts as Punk through its setcode alone. Its Attack is left at the
// default, which the checks below take as 1000.
const Plain kPunk = {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_PUNK}};
// Carries no Punk setcode: effects that look for a Level 3 Psychic monster must accept it on race
// and level alone.
const Plain kPsychic3 = {.type = TYPE_MONSTER | TYPE_EFFECT, .race = RACE_PSYCHIC, .level = 3};
// Its Level 3 matters to the Synchro Summons below, where material Levels must add up exactly, as
// in 3 + 5 = 8.
const Plain kPsychicTuner = {.type = TYPE_MONSTER | TYPE_TUNER, .race = RACE_PSYCHIC, .level = 3};

// ---- The searcher

TEST(Punk, TheSearcherPays600ForAnotherPunkMonsterOncePerTurn) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  // Two decoys sit in the Deck, a copy of the searcher and a Punk Spell. Neither is in the
  // Offering list below, which pins down both "another" and "monster".
  board.Place(me, LOCATION_DECK, kSearcher);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_PUNK}});
  Card found = board.Place(me, LOCATION_DECK, kPunk);
  board.Activate(searcher, 0).Offering({found}).Choose({found}).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND) && board.WasShown(found, opponent));
  // The starting 8000 less the 600 paid.
  EXPECT_EQ(Duel::GetLP(me), 7400);
  // Puts a valid target back in the Deck. Without it the second searcher would be refused for
  // having nothing to find, and the once-per-turn limit would go untested.
  board.Place(me, LOCATION_DECK, kPunk);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kSearcher), 0));
}

// From the hand as well as the field, and once per turn by name.
TEST(Punk, TheSearcherSentToTheGraveyardGivesAPunkMonster600) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card punk = board.Place(me, LOCATION_MZONE, kPunk);
  board.Place(me, LOCATION_MZONE);
  // Responds when a card is targeted and gains its player 100, so the opponent's 8100 below shows
  // that the effect targets.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SendToGrave(me, searcher)
      .Trigger(searcher)
      .Choose({punk})
      .By(opponent)
      .Respond(watcher)
      .Resolve();
  // The default 1000 plus 600.
  EXPECT_EQ(punk.GetAttack(), 1600);
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  // The first copy went from the hand, this one goes from the field. The Punk monster is still
  // there to be chosen, so the name limit is what keeps the trigger from being offered.
  Card second = board.Place(me, LOCATION_MZONE, kSearcher);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
  board.EndTurn().Resolve();
  // Still 1600 after the turn has ended: the gain does not wear off with the turn.
  EXPECT_EQ(punk.GetAttack(), 1600);
  // A target turned face-down before it resolves gains nothing.
  Board flipped;
  Card other = flipped.Place(me, LOCATION_HAND, kSearcher);
  Card turned = flipped.Place(me, LOCATION_MZONE, kPunk);
  // Meanwhile runs its step after the trigger has its target and before the effect resolves.
  flipped.SendToGrave(me, other)
      .Trigger(other)
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again so that its Attack can be read: 1000 means that the 600 was not added.
  Duel::ChangePosition(turned, POS_FACEUP_ATTACK);
  EXPECT_EQ(turned.GetAttack(), 1000);

  // Sent amid an effect that goes on, it waits for that effect to end.
  Board amid;
  Card sent = amid.Place(me, LOCATION_HAND, kSearcher);
  Card raised = amid.Place(me, LOCATION_MZONE, kPunk);
  // The searcher is sent partway through another effect, so its sending is not the last thing to
  // happen. The trigger must still be offered afterwards, and 1600 shows that it resolved.
  amid.SendToGraveAmidEffect(me, sent, amid.Place(me, LOCATION_HAND)).Trigger(sent).Resolve();
  EXPECT_EQ(raised.GetAttack(), 1600);
}

// ---- The summoner

TEST(Punk, TheSummonerPays600ToFusionSummonAPunkFusionMonster) {
  Board board;
  Card summoner = board.Place(me, LOCATION_MZONE, kSummoner);
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card other = board.Place(me, LOCATION_MZONE, kPunk);
  // Effect 0 is the Fusion Summon. The Fusion monster is chosen first and its materials second,
  // with the summoner itself among them.
  board.Activate(summoner, 0).Choose({fusion}).Choose({summoner, other}).Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned());
  EXPECT_EQ(Duel::GetLP(me), 7400);
  // Once per turn by name.
  Card second = board.Place(me, LOCATION_MZONE, kSummoner);
  // A new Fusion monster and a new partner for the second summoner, so that neither is lacking
  // when the activation is refused.
  board.Place(me, LOCATION_EXTRA, kFusion);
  board.Place(me, LOCATION_MZONE, kPunk);
  EXPECT_FALSE(board.CanActivate(second, 0));
}

// Effect 1 is the Synchro Summon, made here while the opponent is the turn player. The summoner is
// itself a material: Tuner 3 + summoner 3 + 2 makes the Level 8 that the Synchro monster needs.
TEST(Punk, TheSummonerSynchroSummonsAPunkSynchroOnlyInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card summoner = board.Place(me, LOCATION_MZONE, kSummoner);
  Card tuner = board.Place(me, LOCATION_MZONE, kPsychicTuner);
  Card other = board.Place(me, LOCATION_MZONE, {.level = 2});
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  board.Activate(summoner, 1).Choose({synchro}).Choose({tuner, summoner, other}).Resolve();
  EXPECT_TRUE(synchro.IsSynchroSummoned());
  EXPECT_EQ(Duel::GetLP(me), 7400);
  // Once per turn by name, with the Extra Monster Zone free again.
  Duel::SendtoGrave(synchro, REASON_EFFECT);
  // Rebuilds the whole set, again 3 + 3 + 2 with a Synchro monster in the Extra Deck, so that the
  // name limit alone stands in the way.
  Card second = board.Place(me, LOCATION_MZONE, kSummoner);
  board.Place(me, LOCATION_MZONE, kPsychicTuner);
  board.Place(me, LOCATION_MZONE, {.level = 2});
  board.Place(me, LOCATION_EXTRA, kSynchro);
  EXPECT_FALSE(board.CanActivate(second, 1));

  Board own;
  Card mine = own.Place(me, LOCATION_MZONE, kSummoner);
  own.Place(me, LOCATION_MZONE, kPsychicTuner);
  own.Place(me, LOCATION_EXTRA, kSynchro);
  EXPECT_FALSE(own.CanActivate(mine, 1));
}

// ---- The Fusion monster

TEST(Punk, TheFusionCallsTwoPunksOfDifferentNamesButNoLevel8) {
  Board board;
  // Placed without a summoned option, it still qualifies for its effect. The copy marked
  // SUMMON_TYPE_SPECIAL at the end of this test does not.
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  board.Fill(opponent, LOCATION_MZONE, 5, Plain{});  // the bound counts my zones alone
  Card a = board.Place(me, LOCATION_DECK, kSearcher);
  // A second card with the searcher's name, there because the two monsters called must differ in
  // name. The other one comes from the hand, so both hand and Deck are covered.
  board.Place(me, LOCATION_DECK, kSearcher);
  Card b = board.Place(me, LOCATION_HAND, kSummoner);
  board.Place(me, LOCATION_DECK,
              {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_PUNK}, .level = 8});
  board.Activate(fusion, 0).Choose({a, b}).Resolve();
  // The Fusion monster leaves the field for its own effect, which also frees its zone.
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsPosition(POS_FACEUP_DEFENSE) && b.IsPosition(POS_FACEUP_DEFENSE));
  // Once per turn by name.
  Card second = board.Place(me, LOCATION_MZONE, kFusion, {.summoned = SUMMON_TYPE_FUSION});
  // With the searcher left over in the Deck this makes two different names again, so the refusal
  // does not come from a lack of monsters.
  board.Place(me, LOCATION_DECK, kSummoner);
  EXPECT_FALSE(board.CanActivate(second, 0));

  // Under the one-at-a-time marker, only one.
  Board one;
  Card other = one.Place(me, LOCATION_MZONE, kFusion);
  one.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card only = one.Place(me, LOCATION_DECK, kSearcher);
  one.Place(me, LOCATION_DECK, kSummoner);
  one.Activate(other, 0).Choose({only}).Resolve();
  // The Fusion monster has left and one monster has arrived, although the Deck held two different
  // names.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);

  // Not Fusion Summoned, it cannot.
  Board revived;
  Card copy = revived.Place(me, LOCATION_MZONE, kFusion, {.summoned = SUMMON_TYPE_SPECIAL});
  revived.Place(me, LOCATION_DECK, kSearcher);
  EXPECT_FALSE(revived.CanActivate(copy, 0));
}

// The Fusion monster and a Level 3 Tuner on the field, and a Synchro Monster that is no Punk in the
// Extra Deck, which the two can summon.
struct SynchroReady {
  Card fusion, tuner, synchro;
};
// Adds to the caller's board, so it can be called again on the same board to ready a second set.
SynchroReady ReadySynchro(Board& board) {
  SynchroReady ready;
  ready.fusion = board.Place(me, LOCATION_MZONE, kFusion);
  ready.tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_TUNER, .level = 3});
  // Level 11 is the Fusion monster's 8 plus the Tuner's 3, so these two are exactly enough.
  ready.synchro =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_SYNCHRO, .level = 11});
  // The monster is a plain one with no passcode, so it has to be given its Synchro procedure here
  // before it can be Synchro Summoned.
  Synchro::AddProcedure(ready.synchro);
  return ready;
}

TEST(Punk, TheFusionUsedAsSynchroMaterialGivesAPunkASecondAttack) {
  Board board;
  auto [fusion, tuner, synchro] = ReadySynchro(board);
  Card punk = board.Place(me, LOCATION_MZONE, kPunk);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SpecialSummon(synchro)
      .Choose({tuner, fusion})
      .Trigger(fusion)
      .Choose({punk})
      .Respond(watcher)
      .Resolve();
  // The extra 100 comes from the watcher, which answered the targeting.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 + 100) << "the Punk was targeted";
  // Once per turn by name: a second copy used as material that turn is offered nothing.
  Duel::SendtoGrave(synchro, REASON_EFFECT);  // frees the Extra Monster Zone
  auto [copy, tuner2, synchro2] = ReadySynchro(board);
  board.SpecialSummon(synchro2).Choose({tuner2, copy}).NeverOffering(copy).Resolve();
  // Uses up the normal attack. Being able to attack once more is what proves the effect.
  board.Attack(punk).Resolve();
  EXPECT_TRUE(board.CanAttack(punk));

  // A target gone, or turned face-down, before it resolves gains nothing.
  for (bool to_hand : {true, false}) {
    Board gone;
    auto [other, tuner3, synchro3] = ReadySynchro(gone);
    Card left = gone.Place(me, LOCATION_MZONE, kPunk);
    gone.SpecialSummon(synchro3)
        .Choose({tuner3, other})
        .Trigger(other)
        .Choose({left})
        .Meanwhile([&] {
          // One pass takes the target off the field, the other leaves it there face-down.
          if (to_hand) {
            Duel::SendtoHand(left, REASON_EFFECT);
          } else {
            Duel::ChangePosition(left, POS_FACEDOWN_DEFENSE);
          }
        })
        .Resolve();
    // Brings the target back face-up so that it can attack. After one attack it must have none
    // left; a second would mean the effect had been applied after all.
    if (to_hand) {
      Duel::SpecialSummon(left, me);
    } else {
      Duel::ChangePosition(left, POS_FACEUP_ATTACK);
    }
    gone.Attack(left).Resolve();
    EXPECT_FALSE(gone.CanAttack(left)) << to_hand;
  }
}

// ---- The Synchro monster

TEST(Punk, TheSynchroPays600ForALevel3PsychicToTheHandOrTheGraveyard) {
  for (bool to_hand : {true, false}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    Card tuner = board.Place(me, LOCATION_MZONE, kPsychicTuner);
    // Level 5 with the Level 3 Tuner makes 8. ChooseAny picks the material after the Tuner has
    // been named.
    board.Place(me, LOCATION_MZONE, {.level = 5});
    // A decoy of the right race but Level 4, which must not satisfy the search.
    board.Place(me, LOCATION_DECK,
                {.type = TYPE_MONSTER | TYPE_EFFECT, .race = RACE_PSYCHIC, .level = 4});
    Card psychic = board.Place(me, LOCATION_DECK, kPsychic3);
    Play play =
        board.SpecialSummon(synchro).Choose({tuner}).ChooseAny().Trigger(synchro).Choose({psychic});
    // Option 0 adds the monster to the hand, option 1 sends it to the Graveyard.
    play.Option(to_hand ? 0 : 1).Resolve();
    EXPECT_TRUE(psychic.IsLocation(to_hand ? LOCATION_HAND : LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(me), 7400);
    // Once per turn by name: a second copy Synchro Summoned this turn is offered nothing.
    Card copy = board.Place(me, LOCATION_EXTRA, kSynchro);
    // Fresh materials, 3 + 5 again, and another Level 3 Psychic in the Deck leave the name limit
    // as the reason for no offer.
    Card again = board.Place(me, LOCATION_MZONE, kPsychicTuner);
    board.Place(me, LOCATION_MZONE, {.level = 5});
    board.Place(me, LOCATION_DECK, kPsychic3);
    board.SpecialSummon(copy).Choose({again}).ChooseAny().NeverOffering(copy).Resolve();
  }
  // Special Summoned by a card that is no Punk, it does nothing.
  Board board;
  Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
  // Gives the effect something to find, so that its silence is due to how the monster was
  // summoned.
  board.Place(me, LOCATION_DECK, kPsychic3);
  board.SummonByEffect(synchro).NeverOffering(synchro).Resolve();
}

TEST(Punk, TheSynchroReturnsWhenTheOpponentAnswersAPunkCardsEffect) {
  Board board;
  Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  board.Place(me, LOCATION_DECK, kPunk);
  Card quick = board.PlaceQuick(opponent);
  // Three links: my searcher, the opponent's answer to it, then the Synchro monster from my
  // Graveyard. The Punk monster in the Deck is there so that the searcher can be activated at all.
  board.Activate(searcher, 0).By(opponent).Respond(quick).By(me).Trigger(synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  // Once per turn by name: a second copy does not answer the next such chain.
  Card copy = board.Place(me, LOCATION_GRAVE, kSynchro);
  Card punk = board.Place(me, LOCATION_MZONE, kPunk);
  // The searcher's effect is spent for this turn, so a plain Punk monster is given a quick effect
  // to open another Punk chain.
  Quick(punk, LOCATION_MZONE).Does(action::Recover(100)).Register();
  Card answer = board.PlaceQuick(opponent);
  board.Activate(punk).By(opponent).Respond(answer).NeverOffering(copy).Resolve();

  // An answer to a card that is no Punk, or an opening move of the opponent's, does not qualify.
  Board other;
  Card again = other.Place(me, LOCATION_GRAVE, kSynchro);
  Card plain = other.PlaceQuick(me), theirs = other.PlaceQuick(opponent);
  other.Activate(plain).By(opponent).Respond(theirs).NeverOffering(again).Resolve();
  // Here the opponent's effect opens the chain, so there is no Punk effect for it to answer.
  other.Activate(other.PlaceQuick(opponent)).NeverOffering(again).Resolve();
}

// ---- The Xyz monster

TEST(Punk, TheXyzRisesOnAPunkFusionOrSynchroOnceATurnForEachPlayer) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kXyz), copy = board.Place(me, LOCATION_EXTRA, kXyz);
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  // A Level 8 Fusion monster without the Punk setcode. It is absent from the Offering list below,
  // so type and Level are not enough.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION, .level = 8});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  board.SpecialSummon(xyz, 0).Offering({fusion, synchro}).Choose({fusion}).Resolve();
  EXPECT_EQ(fusion.GetOverlayTarget(), xyz);
  // The Punk Synchro monster is still on the field as a base for the copy, so the refusal comes
  // from the once-a-turn limit.
  EXPECT_FALSE(board.CanSpecialSummon(copy, 0));
}

TEST(Punk, TheXyzPays600AndAMaterialToDraw) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  // Two materials, of which one is detached. The one left over means that the refusal at the end
  // is not for want of a material.
  board.Attach(xyz);
  board.Attach(xyz);
  board.Activate(xyz, 0).ChooseAny().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7400);
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_FALSE(board.CanActivate(xyz, 0));
}

TEST(Punk, TheXyzNegatesAMonsterEffectWhileALevel3PsychicIsInTheGraveyard) {
  // The second pass puts a Level 4 Psychic in the Graveyard, one Level off, and expects no offer.
  // The Xyz monster has a material in both passes, so the Graveyard makes the difference.
  for (auto [grave, offered] :
       {std::pair(kPsychic3, true), {Plain{.race = RACE_PSYCHIC, .level = 4}, false}}) {
    Board board({.turn_player = opponent});
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    board.Attach(xyz);
    board.Place(me, LOCATION_GRAVE, grave);
    Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
    if (!offered) {
      board.Activate(quick).NeverOffering(xyz).Resolve();
      continue;
    }
    // A second material, so that one remains after the negation and the last check tests the
    // once-per-turn limit, not an empty stack.
    board.Attach(xyz);
    board.Activate(quick).By(me).Respond(xyz).ChooseAny().Resolve();
    EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(xyz.GetOverlayCount(), 1);
    board.Activate(board.PlaceQuick(opponent, TYPE_MONSTER)).NeverOffering(xyz).Resolve();
  }
}

// ---- The Trap

TEST(Punk, TheTrapDestroysAnOpponentsCardWhenTheyTargetAPunk) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  Card punk = board.Place(me, LOCATION_MZONE, kPunk);
  Card plain = board.Place(me, LOCATION_MZONE);
  Card victim = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  // Builds an opponent's monster with a quick effect that targets the given card. The inner lambda
  // copies that card because it is stored in the effect and runs after this helper has returned.
  auto targeting = [&](Card aimed) {
    Card source = board.Place(opponent, LOCATION_MZONE);
    Quick(source, LOCATION_MZONE)
        .SetProperty(EFFECT_FLAG_CARD_TARGET)
        .SetTarget([aimed](const Call& call) {
          // Three kinds of call arrive here: whether one given card is a legal target, whether the
          // effect can be activated at all, and the real activation. The first two must return
          // before SetTargetCard, or a mere question would set a target.
          if (call.chkc) return call.chkc == aimed;
          if (call.IsProbe()) return aimed.IsCanBeEffectTarget(call.e);
          Duel::SetTargetCard(aimed);
          return true;
        })
        .Register();
    return source;
  };
  // Targeting a monster that is no Punk must leave the Trap silent.
  board.Activate(targeting(plain)).NeverOffering(trap).Resolve();
  Card watcher = board.PlaceTargetWatcher(opponent);
  int lp = Duel::GetLP(opponent);
  board.Activate(targeting(punk))
      .By(me)
      .Trigger(trap)
      .Choose({victim})
      .By(opponent)
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), lp + 100) << "the card was targeted";
  // Once per turn by name.
  board.Activate(targeting(punk)).NeverOffering(trap).Resolve();

  // Gone before it resolves, it destroys nothing.
  Board gone({.turn_player = opponent});
  Card other = gone.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  Card mine = gone.Place(me, LOCATION_MZONE, kPunk);
  Card spared = gone.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card source = gone.Place(opponent, LOCATION_MZONE);
  Quick(source, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([mine](const Call& call) {
        if (call.chkc) return call.chkc == mine;
        if (call.IsProbe()) return true;
        Duel::SetTargetCard(mine);
        return true;
      })
      .Register();
  // The card that leaves here is the Trap itself. Its chosen target stays on the field and must
  // survive.
  gone.Activate(source)
      .By(me)
      .Trigger(other)
      .Choose({spared})
      .Meanwhile([&] { Duel::SendtoHand(other, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spared.IsLocation(LOCATION_SZONE));
}

TEST(Punk, TheTrapDestroyedByTheOpponentShieldsPunksForTheTurn) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card punk = board.Place(me, LOCATION_MZONE, kPunk);
  // The opponent is named as the destroyer, which the trigger depends on: the same destruction by
  // me further down sets up no protection.
  board.Destroy(opponent, trap).By(me).Trigger(trap).Resolve();
  board.Destroy(opponent, punk).Resolve();
  EXPECT_TRUE(punk.IsLocation(LOCATION_MZONE));
  // Placed after the Trap's effect has resolved, yet still protected: the shield covers Punk
  // monsters that arrive later in the turn, not just those on the field at the time.
  Card later = board.Place(me, LOCATION_MZONE, kPunk);
  board.Destroy(opponent, later).Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  // The same destruction that failed before the turn ended now succeeds, so the shield lasts for
  // that turn alone.
  board.Destroy(opponent, punk).Resolve();
  EXPECT_TRUE(punk.IsLocation(LOCATION_GRAVE));

  // Destroyed by my own effect, it protects nothing.
  Board own;
  Card mine = own.Place(me, LOCATION_SZONE, kTrap);
  Card unshielded = own.Place(me, LOCATION_MZONE, kPunk);
  own.Destroy(me, mine).Resolve();
  own.Destroy(opponent, unshielded).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && unshielded.IsLocation(LOCATION_GRAVE));

  // Destroyed amid an effect that goes on, it waits for that effect to end.
  Board amid({.turn_player = opponent});
  Card destroyed = amid.Place(me, LOCATION_SZONE, kTrap);
  Card shielded = amid.Place(me, LOCATION_MZONE, kPunk);
  amid.DestroyAmidEffect(opponent, destroyed, amid.Place(opponent, LOCATION_HAND))
      .By(me)
      .Trigger(destroyed)
      .Resolve();
  // The monster surviving this is the proof that the delayed trigger was offered and resolved.
  amid.Destroy(opponent, shielded).Resolve();
  EXPECT_TRUE(shielded.IsLocation(LOCATION_MZONE));
}

}  // namespace
