// Cut-down cards that lean on several rules at once, and on the order in which they are applied.
#include <set>

#include "board.h"

namespace {

// One code serves the tests as a private tag: a flag on cards and on a player, an effect code that
// is looked up with IsHasEffect, and the code the shuffled decoys take.
constexpr Passcode kMark = 777000;
constexpr Plain kEffectMonster = {.type = TYPE_EFFECT};
// Reset condition for what should end once the card moves. It includes RESET_TOFIELD, so something
// registered on a card still in the hand must mask that bit out to survive the summon.
constexpr ResetFlags kWhileItStays = RESET_EVENT | RESETS_STANDARD;

// Returns the activation effect, not the card; callers reach the card through GetHandler(). The
// effect is already registered when it is returned, so a target or operation that a caller adds
// goes onto the registered effect through the handle.
Effect SetTrap(Board& board, Player player, EventCode event = EVENT_FREE_CHAIN) {
  Card trap = board.Place(player, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  return Activation(trap, event).Register();
}

Effect SpellInHand(Board& board) {
  return Activation(board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL})).Register();
}

// Makes the effect target a monster and destroy it.
Effect DestroyingItsTarget(Effect effect) {
  // The target function answers three questions, told apart in this order: whether the one card in
  // chkc would be a legal target, whether a legal target exists at all, and finally the real
  // selection. The chkc branch is what lets another card retarget this link through
  // CheckChainTarget.
  return effect.SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([](const Call& call) {
        // Monsters of both players qualify, but a face-down one does not, whether for the first
        // choice or for a later change of target.
        Query monsters = Both(LOCATION_MZONE).Where(&Card::IsFaceup);
        if (call.chkc) return monsters.Matches(call.chkc);
        if (call.IsProbe()) return Duel::IsExistingTarget(monsters);
        return !Duel::SelectTarget(call.tp, monsters).empty();
      })
      .SetOperation([](Effect e) { Duel::Destroy(Duel::GetTargetCards(e), REASON_EFFECT); });
}

// Registers a field effect that hands the model to the cards in the receivers' location on the
// giver's own side. The model travels as the label object and is not registered by itself, so it
// holds only while the giver stays in range. In the model's callbacks the handler is the card that
// received it.
void Grant(Card giver, Location range, Location receivers, Effect model) {
  Effect::CreateEffect(giver)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_GRANT)
      .SetRange(range)
      .SetTargetRange(receivers, LOCATION_NONE)
      .SetLabelObject(model)
      .Register();
}

// ---- Callbacks with side effects

TEST(Callbacks, AConditionThatClearsItsOwnEvidenceStillTriggersAtTheChainsEnd) {
  // Unanswered, the chain has one link and the opponent stays at 8000. Answered, it has two, so
  // the trigger deals 500 and leaves 7500.
  for (bool answered : {false, true}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
    // Each new link overwrites the label, so the last one decides: link 1 stores 0 and link 2
    // stores 1. The damage trigger's own chain has a single link and stores 0 again, which keeps
    // it from triggering a second time.
    Effect watcher = Watcher(card, LOCATION_MZONE, EVENT_CHAINING)
                         .SetOperation([](Effect e) { e.SetLabel(Duel::GetCurrentChain() > 1); })
                         .Register();
    // Reading the label also wipes it, so a second evaluation for the same event would answer
    // false. The trigger therefore depends on the engine keeping the first answer.
    ForcedTrigger(card, LOCATION_MZONE, EVENT_CHAIN_END)
        .SetCondition([watcher](Effect) {
          bool seen = watcher.GetLabel();
          watcher.SetLabel(0);
          return seen;
        })
        .SetOperation([](Effect) { Duel::Damage(opponent, 500, REASON_EFFECT); })
        .Register();
    Card trap = SetTrap(board, opponent).GetHandler();
    Play play = board.Activate(SpellInHand(board).GetHandler());
    (answered ? play.Respond(trap) : play).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), answered ? 7500 : 8000);
  }
}

TEST(Callbacks, ACountdownAtTheEndPhaseRunsBeforeItsOwnReset) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE);
  // The count limit holds the counter to one run in an End Phase, and the reset lets the effect
  // live through two End Phases of the opponent.
  Effect count = DuelWatcher(card, EVENT_PHASE + PHASE_END)
                     .SetCountLimit(1)
                     .SetCondition([](Effect) { return Duel::IsTurnPlayer(opponent); })
                     .SetOperation([](Effect e) { e.SetLabel(e.GetLabel() + 1); })
                     .SetReset(RESET_PHASE | PHASE_END | RESET_OPPO_TURN, 2)
                     .RegisterFor(me);
  // Whoever starts, six turns contain three End Phases of the opponent. The label reaches 2
  // because the second one still counts before the reset takes the effect away; resetting first
  // would give 1, and no reset would give 3.
  for (int turn = 0; turn < 6; ++turn) board.EndTurn().Resolve();
  EXPECT_EQ(count.GetLabel(), 2);
}

TEST(Callbacks, AForcedTriggerSelectsWhatThereIsEvenNothing) {
  for (int there : {0, 1}) {
    Board board;
    board.Fill(opponent, LOCATION_MZONE, there);
    Card card = board.Place(me, LOCATION_HAND, kEffectMonster);
    // Starts at -1 so that a target function that did not run can be told from one that selected
    // no cards.
    int selected = -1;
    ForcedTrigger(card, EVENT_SUMMON_SUCCESS)
        .SetTarget([&](const Call& call) {
          // The probe agrees without looking at the field, so the trigger goes ahead even when the
          // opponent has no monsters.
          if (call.IsProbe()) return true;
          // The bounds of 2 to 3 shrink to what is there: one monster gives a group of one, and an
          // empty field gives an empty group instead of a failure.
          selected = Duel::SelectTarget(me, Opposing(me, LOCATION_MZONE), 2, 3).size();
          return true;
        })
        .Register();
    board.Summon(card).Resolve();
    EXPECT_EQ(selected, there);
  }
}

// ---- Statistics that read statistics

TEST(Choices, BoundsShrinkToWhatThereIsAndNothingMayBeChosen) {
  Board board;
  Group two = board.Fill(me, LOCATION_GRAVE, 2);
  Group picked;
  // At least three are asked for and two exist, so both bounds drop to two and the whole group is
  // taken.
  board.Do(me, [&](const Call&) { picked = two.Select(me, 3, 5); }).Resolve();
  EXPECT_TRUE(picked.Equal(two));
  board
      .Do(me,
          [&](const Call&) { picked = Duel::SelectMatchingCard(me, Own(me, LOCATION_REMOVED)); })
      .Resolve();
  EXPECT_TRUE(picked.empty());
  // A least number of 0 makes the choice optional, so the player may decline although two cards
  // are available.
  board.Do(me, [&](const Call&) { picked = two.Select(me, 0, 1); }).ChooseNothing().Resolve();
  EXPECT_TRUE(picked.empty());
}

// A bound that a card computes, its free zones say, may come to 0: then nothing is chosen, where a
// missing bound chooses as many as the least.
TEST(Choices, AnUpperBoundOfNoneChoosesNothingWhereAMissingOneChoosesTheLeast) {
  Board board;
  Group two = board.Fill(me, LOCATION_GRAVE, 2);
  Group picked, targets;
  board
      .Do(me,
          [&](const Call&) {
            // The upper bound of 0 lies below the lower bound of 1, and the upper one wins, both
            // for a plain selection and for targeting.
            picked = two.Select(me, 1, 0);
            targets = Duel::SelectTarget(me, Own(me, LOCATION_GRAVE), 1, 0);
          })
      .Resolve();
  EXPECT_TRUE(picked.empty());
  EXPECT_TRUE(targets.empty());
  // Only the least number is passed here. The upper bound then equals it, so exactly two cards are
  // taken.
  board
      .Do(me,
          [&](const Call&) { picked = Duel::SelectMatchingCard(me, Own(me, LOCATION_GRAVE), 2); })
      .Resolve();
  EXPECT_TRUE(picked.Equal(two));
}

TEST(Statistics, ARepeatedValueStaysAboveAllOthersAndHasTheLastWord) {
  Board board;
  // Gives 100 more than the highest attack among face-up monsters without the mark. With no such
  // monster the result is 0 + 100.
  auto above_all = [](Effect) {
    int highest = 0;
    for (Card c : Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsFaceup))) {
      // Marked cards are skipped because two copies that counted each other, or themselves, would
      // each have to exceed the other without end.
      if (!c.IsHasEffect(kMark)) highest = std::max(highest, c.GetAttack());
    }
    return highest + 100;
  };
  Group copies = board.Fill(me, LOCATION_MZONE, 2, kEffectMonster);
  for (Card copy : copies) {
    SingleEffect(copy, kMark).Register();
    // The repeat and delay flags put this value after the other changes to the statistic, so it
    // has the last word. The clone applies the same rule to defense.
    SingleEffect(copy, EFFECT_SET_ATTACK_FINAL)
        .WhileIn(LOCATION_MZONE)
        .AddProperty(EFFECT_FLAG_REPEAT | EFFECT_FLAG_DELAY)
        .SetValue(above_all)
        .RegisterWithClones({EFFECT_SET_DEFENSE_FINAL});
  }
  EXPECT_EQ(copies[0].GetAttack(), 100);

  Card rival = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Seen from the opponent's side, the second range is my Monster Zone, so this tries to set both
  // copies to 0.
  FieldEffect(rival, LOCATION_MZONE, EFFECT_SET_ATTACK_FINAL)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(0)
      .Register();
  // Neither the 0 nor the added 700 shows in the result: the repeated value is worked out last as
  // 3000 + 100 = 3100, for attack and defense alike.
  copies[0].UpdateAttack(700, kWhileItStays, rival);
  EXPECT_EQ(copies[0].GetAttack(), 3100);
  EXPECT_EQ(copies[1].GetDefense(), 3100);

  // Two monsters that each read the other still have an answer.
  SingleEffect(rival, EFFECT_UPDATE_ATTACK)
      .SetValue([=](Effect) { return copies[0].GetAttack(); })
      .Register();
  // The rival now adds the copy's attack to its own while the copy takes the rival's plus 100, so
  // no pair of numbers satisfies both. The check is therefore a floor: the calculation must end,
  // and not below the earlier 3100.
  EXPECT_GE(copies[0].GetAttack(), 3100);
}

TEST(Statistics, AnAttackerIsHalvedOnceFromItsDeclarationOn) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  attacker.UpdateAttack(400, kWhileItStays);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  // The flag is set on the attacker at the declaration, and the halving below selects by that
  // flag. It outlasts the battle, so the attack is still halved when it is read afterwards.
  Watcher(trap, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetOperation([](Effect) { Duel::GetAttacker().RegisterFlagEffect(kMark, kWhileItStays); })
      .Register();
  FieldEffect(trap, LOCATION_SZONE, EFFECT_SET_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetTarget([](Effect, Card c) { return c.HasFlagEffect(kMark); })
      .SetValue([](Effect, Card c) { return c.GetAttack() / 2; })
      .Register();
  board.Attack(attacker).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6800);
  EXPECT_EQ(attacker.GetAttack(), 1200);
}

// ---- Reading and changing another link

TEST(OtherLinks, ASpentTrapIsDestroyedInPlaceOfWhatALinkDeclared) {
  Board board;
  Group traps = board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_TRAP});
  Effect sweep = SpellInHand(board)
                     .SetTarget([=](Effect) {
                       // The declaration is made at activation, which is how the answering trap
                       // can know the cards before this link resolves.
                       Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(traps));
                       return true;
                     })
                     .SetOperation([=](Effect) { Duel::Destroy(traps, REASON_EFFECT); });
  // Runs as the trap resolves, ahead of the link it answers. It flags the declared cards and
  // leaves a replacement effect on the trap itself, which then takes effect when the answered link
  // tries to destroy them. That link must have declared a destruction, because the result is
  // unwrapped with value().
  auto stand_in = [](const Call& call) {
    Group declared = Duel::GetOperationInfo(call.ev, CATEGORY_DESTROY).value().cards;
    for (Card c : declared) c.RegisterFlagEffect(kMark, kWhileItStays | RESET_CHAIN);
    Watcher(call.Handler(), LOCATION_SZONE, EFFECT_DESTROY_REPLACE)
        .SetTarget([answered = call.re](const Call& move) { return move.re == answered; })
        .SetValue([](Effect, Card c) { return c.HasFlagEffect(kMark); })
        .SetOperation(
            [](Effect e) { Duel::Destroy(e.GetHandler(), REASON_EFFECT | REASON_REPLACE); })
        .SetReset(kWhileItStays)
        .Register();
  };
  Card fake = SetTrap(board, opponent, EVENT_CHAINING).SetOperation(stand_in).GetHandler();
  board.Activate(sweep.GetHandler()).Respond(fake).Resolve();
  EXPECT_EQ(traps.FilterCount(&Card::IsOnField), 2);
  EXPECT_TRUE(fake.IsReason(REASON_REPLACE) && fake.IsReason(REASON_DESTROY));
}

TEST(OtherLinks, ATargetIsMovedToAnotherThatTheLinkCouldHave) {
  Board board;
  Card old = board.Place(opponent, LOCATION_MZONE), spare = board.Place(opponent, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_MZONE);
  // A face-down monster that the spell could not have targeted. It must be missing from the cards
  // offered below.
  board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  Card spell = DestroyingItsTarget(SpellInHand(board)).GetHandler();
  Effect shift = SetTrap(board, opponent, EVENT_CHAINING).SetProperty(EFFECT_FLAG_CARD_TARGET);
  shift.SetTarget([](const Call& call) {
    // Candidates are monsters that the answered link does not target yet and that its own target
    // function accepts through chkc. That leaves spare and mine, as old is already the target.
    Query others =
        Both(LOCATION_MZONE).Except(Duel::GetChainInfo(call.ev).target_cards).Where([&](Card c) {
          return Duel::CheckChainTarget(call.ev, c);
        });
    return call.IsProbe() ? Duel::IsExistingTarget(others)
                          : !Duel::SelectTarget(call.tp, others).empty();
  });
  // The trap resolves first and swaps its own target into the answered link. The spell reads its
  // targets only when it resolves, so it destroys the new one.
  shift.SetOperation(
      [](const Call& call) { Duel::ChangeTargetCard(call.ev, Duel::GetTargetCards(call.e)); });
  board.Activate(spell)
      .Choose(old)
      .Respond(shift.GetHandler())
      .Offering({spare, mine})
      .Choose(mine)
      .Resolve();
  EXPECT_TRUE(old.IsOnField() && mine.IsLocation(LOCATION_GRAVE));
}

TEST(OtherLinks, SpellsBecomeShuffledDecoysForARewrittenEffect) {
  std::set<int> hiding_places;
  // A single shuffle may leave the monster where it was, so eight seeds are tried and the monster
  // must turn up in more than one zone.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Board board({.seed = seed});
    Card monster = board.Place(opponent, LOCATION_MZONE);
    Group decoys = board.Fill(opponent, LOCATION_DECK, 3, {.type = TYPE_SPELL});
    // The disguise has just one reset, the move to the Graveyard. It thus survives the summon and
    // the face-down position, and a destroyed decoy is a Spell again.
    auto disguise = [](Card c, Code code, Number value) {
      SingleEffect(c, code)
          .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
          .SetValue(value)
          .SetReset(RESET_EVENT | RESET_TOGRAVE)
          .Register();
    };
    // The order matters: the Spells must count as monsters before they can be summoned, and the
    // real monster must be face-down before the four cards are shuffled together. Last, the
    // answered link loses its target and gets a new operation.
    auto hide = [=](const Call& call) {
      for (Card c : decoys) {
        disguise(c, EFFECT_CHANGE_TYPE, TYPE_NORMAL | TYPE_MONSTER);
        disguise(c, EFFECT_CHANGE_RACE, RACE_SPELLCASTER);
        disguise(c, EFFECT_CHANGE_LEVEL, 8);
        disguise(c, EFFECT_CHANGE_CODE, kMark);
      }
      Duel::SpecialSummon(decoys, call.tp,
                          {.ignore_conditions = true, .position = POS_FACEDOWN_DEFENSE});
      Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE);
      Duel::ShuffleSetCard(decoys + monster);
      Duel::ChangeTargetCard(call.ev, {});
      // The replaced operation still belongs to the answered link, so theirs.tp is the player of
      // the spell. That player picks blindly among the opponent's monsters, without targeting.
      Duel::ChangeChainOperation(call.ev, [](const Call& theirs) {
        EXPECT_FALSE(Duel::GetFirstTarget());
        Query hidden = Opposing(theirs.tp, LOCATION_MZONE);
        Duel::Destroy(Duel::SelectMatchingCard(theirs.tp, hidden), REASON_EFFECT);
      });
    };
    Card trap = SetTrap(board, opponent, EVENT_CHAINING).SetOperation(hide).GetHandler();
    Card spell = DestroyingItsTarget(SpellInHand(board)).GetHandler();
    board.Activate(spell).Respond(trap).By(me).Choose(decoys[0]).Resolve();

    EXPECT_TRUE(decoys[0].IsLocation(LOCATION_GRAVE) && decoys[0].IsSpell());
    EXPECT_TRUE(decoys[1].IsLevel(8) && decoys[1].IsRace(RACE_SPELLCASTER) &&
                decoys[1].IsCode(kMark) && decoys[1].IsFacedown());
    // The shuffle must keep both views in step: the sequence a card reports and the card the field
    // returns for that sequence.
    for (Card c : {monster, decoys[1], decoys[2]}) {
      EXPECT_EQ(Duel::GetFieldCard(opponent, LOCATION_MZONE, c.GetSequence()), c);
    }
    hiding_places.insert(monster.GetSequence());
  }
  EXPECT_GT(hiding_places.size(), 1u);
}

// ---- Borrowed, granted and lent effects

TEST(Borrowing, AnActivationFromTheGraveyardTargetsAndResolvesWithinAnotherLink) {
  Board board;
  Card borrower = board.Place(me, LOCATION_MZONE, kEffectMonster);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  // The cost of 9000 is more than a player's 8000 LP, so the activation can be borrowed only with
  // the cost ignored.
  DestroyingItsTarget(Activation(spell)).SetCost(Cost::PayLP(9000)).Register();
  // Runs the lent target and operation inside the borrower's own resolution. The call names the
  // lent effect as e, so its callbacks work on themselves, and the borrowing effect as re.
  auto borrow = [=](const Call& call) {
    Effect lent = spell.CheckActivateEffect({.ignore_cost = true, .copy_event = true}).value().e;
    Call as_lent = {.e = lent, .tp = call.tp, .re = call.e, .r = REASON_EFFECT};
    lent.GetTarget()(as_lent);
    Duel::BreakEffect();
    // The targets were chosen within the borrower's link. They are tied to the lent effect by hand
    // because its operation asks for its targets by that effect.
    for (Card c : Duel::GetChainInfo().target_cards) c.CreateEffectRelation(lent);
    lent.GetOperation()(as_lent);
  };
  Effect own = Quick(borrower, LOCATION_MZONE).SetOperation(borrow).Register();
  board.Activate(borrower).Choose(victim).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  // The destruction is credited to the effect whose link is resolving, not to the lent one.
  EXPECT_EQ(victim.GetReasonEffect(), own);
}

// Each way of asking for a card's activation: what it ignores, and whether it copies the event.
std::vector<Card::ActivationCheck> EveryActivationCheck() {
  std::vector<Card::ActivationCheck> checks;
  for (bool condition : {false, true}) {
    for (bool cost : {false, true}) {
      for (bool event : {false, true}) {
        checks.push_back({.ignore_condition = condition, .ignore_cost = cost, .copy_event = event});
      }
    }
  }
  return checks;
}

testing::Message Asked(const Card::ActivationCheck& check) {
  return testing::Message() << "condition ignored " << check.ignore_condition << ", cost ignored "
                            << check.ignore_cost << ", event copied " << check.copy_event;
}

// Whatever is ignored, an activation that answers an event is lent only while that event is at
// hand; one on a free chain is lent in an open state, past its condition when that is ignored.
TEST(Borrowing, AnActivationIsLentOnlyWhileTheEventItAnswersIsAtHand) {
  Board board;
  Card answer = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_QUICKPLAY});
  Activation(answer, EVENT_CHAINING).Register();
  Card free = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(free).SetCondition([](Effect) { return false; }).Register();
  for (const Card::ActivationCheck& check : EveryActivationCheck()) {
    SCOPED_TRACE(Asked(check));
    // No link is waiting here, so the activation that answers a chain is refused under all eight
    // combinations.
    EXPECT_FALSE(answer.CheckActivateEffect(check));
    EXPECT_EQ(free.CheckActivateEffect(check).has_value(), check.ignore_condition);
  }
  // Asked while a link waits to be answered, by the activation that answers it.
  Effect first = SpellInHand(board);
  // The probe passes at once; the checks run at the real activation, while link 1 is the event at
  // hand.
  auto lend = [=](const Call& call) {
    if (call.IsProbe()) return true;
    for (const Card::ActivationCheck& check : EveryActivationCheck()) {
      SCOPED_TRACE(Asked(check));
      std::optional<Call> found = answer.CheckActivateEffect(check);
      EXPECT_TRUE(found);
      if (!found) continue;
      // With the event copied, the result names the first spell and chain link 1. Otherwise it
      // holds an empty effect and 0.
      EXPECT_EQ(found->re, check.copy_event ? first : Effect());
      EXPECT_EQ(found->ev, check.copy_event ? 1 : 0);
    }
    // Shows that the real call got this far, since the checks inside a target function that never
    // ran could not fail.
    call.e.SetLabel(1);
    return true;
  };
  Effect asking = SetTrap(board, me).SetTarget(lend);
  board.Activate(first.GetHandler()).Respond(asking.GetHandler()).Resolve();
  EXPECT_EQ(asking.GetLabel(), 1);
}

TEST(Borrowing, AProbeSeesTheCostsLabelAndAnOperationTakesAFurtherArgument) {
  Board board;
  Card spell = board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL});
  Activation(spell)
      .SetOperation([](const Call& call) {
        Duel::Recover(call.tp, std::any_cast<int>(call.extra), REASON_EFFECT);
      })
      .Register();
  Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
  Ignition(card, LOCATION_MZONE)
      .SetCost([](Effect e) { return e.SetLabel(1) == e; })
      .SetTarget([](Effect e) {
        bool after_cost = e.GetLabel();
        e.SetLabel(0);
        return after_cost;
      })
      .SetOperation([=](Call call) {
        call.extra = 500;
        spell.GetActivateEffect().GetOperation()(call);
      })
      .Register();
  board.Activate(card).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8500);
}

TEST(Granting, AFieldSpellGivesExtraDeckMonstersASecondProcedure) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  Group links = board.Fill(me, LOCATION_EXTRA, 2, {.type = TYPE_LINK, .level = 3});
  // The ordinary procedure needs two materials and the field holds one, so a summon is possible
  // only through the granted procedure.
  for (Card link : links) Link::AddProcedure(link, {.min = 2});
  Card material = board.Place(me, LOCATION_EMZONE, {.type = TYPE_LINK, .level = 3});
  Grant(field, LOCATION_FZONE, LOCATION_EXTRA,
        SummonProcedure(field, LOCATION_EXTRA)
            .SetValue(SUMMON_TYPE_LINK)
            .SetCondition([=](Effect e, Card c) {
              // The handler is the Extra Deck monster that received the procedure, not the Field
              // Spell. The zone count treats the material as gone, so the zone it occupies is
              // available to the new monster.
              return e.GetHandler() == c && Duel::GetLocationCountFromEx(me, material, c) > 0;
            })
            .SetOperation([=](const Call& call) {
              call.c.SetMaterial(material);
              Duel::SendtoGrave(material, REASON_MATERIAL | REASON_LINK);
            }));
  EXPECT_TRUE(board.CanSpecialSummon(links[1]) && links[1].IsLinkSummonable());
  board.SpecialSummon(links[0]).Resolve();
  EXPECT_TRUE(links[0].IsLinkSummoned() && links[0].IsInExtraMZone());
  EXPECT_EQ(material.GetReasonCard(), links[0]);
  // The summoned monster goes too, so a full zone cannot be what stops the second one; the grant
  // has ended with the Field Spell.
  board.Destroy(me, field + links[0]).Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(links[1]));
}

TEST(Granting, EachCardInTheHandOffersItselfButOnlyOneIsTaken) {
  Board board;
  Card giver = board.Place(me, LOCATION_MZONE, kEffectMonster);
  Group hand = board.Fill(me, LOCATION_HAND, 2);
  Card two = board.Place(me, LOCATION_EXTRA, {.type = TYPE_LINK, .level = 2});
  Card three = board.Place(me, LOCATION_EXTRA, {.type = TYPE_LINK, .level = 3});
  for (Card link : {two, three}) Link::AddProcedure(link, {});
  // Called at several stages on behalf of each hand card that received the effect. An offered card
  // is flagged so the check below can count it, a use is recorded on the player, and the final
  // stage clears the card's flag.
  auto offer = [](Effect e, const ExtraMaterial& ask) {
    Card c = e.GetHandler();
    if (ask.stage == ExtraMaterial::kOffer) c.RegisterFlagEffect(kMark, RESET_NONE);
    if (ask.stage == ExtraMaterial::kUsed) Duel::RegisterFlagEffect(me, kMark, RESET_NONE);
    if (ask.stage == ExtraMaterial::kDone) c.ResetFlagEffect(kMark);
    return Group(c);
  };
  // Accepts a set with at most one flagged hand card, and only together with the giver. The Link-2
  // needs the giver and one hand card; the Link-3 would need both hand cards and is refused.
  auto one_with_the_giver = [=](Effect, const Group& materials) {
    return materials.FilterCount([](Card c) { return c.HasFlagEffect(kMark); }) < 2 &&
           materials.IsContains(giver);
  };
  Grant(giver, LOCATION_MZONE, LOCATION_HAND,
        PlayerEffect(giver, LOCATION_HAND, EFFECT_EXTRA_MATERIAL, Side::You)
            .SetValue(offer)
            .SetOperation(one_with_the_giver));
  Card used_for;
  ForcedTrigger(hand[1], EVENT_BE_MATERIAL)
      .SetCondition([](const Call& call) { return call.r == REASON_LINK; })
      .SetOperation([&](Effect e) { used_for = e.GetHandler().GetReasonCard(); })
      .Register();

  EXPECT_FALSE(board.CanSpecialSummon(three));
  board.SpecialSummon(two).Choose({giver, hand[1]}).Resolve();
  EXPECT_EQ(used_for, two);
  // Both hand cards were offered but one was used, and the earlier question about the Link-3 added
  // nothing.
  EXPECT_EQ(Duel::GetFlagEffect(me, kMark), 1);
  EXPECT_FALSE(hand[0].HasFlagEffect(kMark) || hand[1].HasFlagEffect(kMark));
}

TEST(Granting, APlayersEffectOpensTheGraveyardToOneFusionSummon) {
  Board board;
  Group fusions = board.Fill(me, LOCATION_EXTRA, 2, {.type = TYPE_FUSION});
  for (Card fusion : fusions) Fusion::AddProcMixN(fusion, material::OfRace(RACE_BEAST), 2);
  Group grave = board.Fill(me, LOCATION_GRAVE, 3, {.race = RACE_BEAST});
  Card hand = board.Place(me, LOCATION_HAND, {.race = RACE_BEAST});
  Group spells = board.Fill(me, LOCATION_HAND, 2, {.type = TYPE_SPELL});
  for (Card spell : spells) Fusion::RegisterSummonEff(spell);
  // Registered for the player, so it does not depend on the spell staying in the hand. It opens
  // only the player's own Graveyard, and the limit of one is spent by the first Fusion Summon that
  // draws on it.
  FieldEffect(spells[0], EFFECT_EXTRA_FUSION_MATERIAL)
      .SetCountLimit(1)
      .SetTargetRange(LOCATION_GRAVE, LOCATION_NONE)
      .SetTarget([](Effect, Card c) { return c.IsAbleToRemove(); })
      .SetOperation(Fusion::BanishMaterial)
      .SetValue([](Effect e, Card fusion) { return fusion.IsControler(e.GetHandlerPlayer()); })
      .RegisterFor(me);
  board.Activate(spells[0]).Choose(fusions[0]).Choose({hand, grave[0]}).Resolve();
  EXPECT_TRUE(hand.IsLocation(LOCATION_GRAVE) && grave[0].IsLocation(LOCATION_REMOVED));
  // Three Beasts now lie in the Graveyard and one fusion monster remains, so materials are not
  // lacking; the second spell fails because the extra source is used up.
  EXPECT_FALSE(board.CanActivate(spells[1]));
}

TEST(Lending, AMaterialsQuickEffectNeedsNoRangeAndMayDetachThatMaterial) {
  Board board;
  Card holder = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ});
  Card material = board.Attach(holder, kEffectMonster);
  // No range is set: the effect works through the monster the material is attached to, and that
  // monster is the handler.
  Effect::CreateEffect(material)
      .SetType(EFFECT_TYPE_XMATERIAL | EFFECT_TYPE_QUICK_O)
      .SetCode(EVENT_CHAINING)
      .SetCondition([](const Call& call) {
        return Duel::GetChainInfo(call.ev).target_cards.IsContains(call.Handler());
      })
      .SetCost(Cost::DetachFromSelf(1))
      .SetOperation([=](const Call& call) {
        EXPECT_EQ(call.Handler(), holder);
        EXPECT_TRUE(holder.IsRelateToEffect(call.e));
        Duel::NegateActivation(call.ev);
      })
      .Register();
  board.Activate(DestroyingItsTarget(SpellInHand(board)).GetHandler()).Respond(holder).Resolve();
  EXPECT_TRUE(holder.IsOnField() && material.IsLocation(LOCATION_GRAVE));
}

// ---- Arriving and leaving

TEST(Arriving, WhatAProcedureRegistersInTheHandHoldsOnTheField) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 7, .attack = 2700});
  // The operation runs while the card is still in the hand, so the base attack is registered
  // before the summon is complete.
  SingleEffect(card, EFFECT_SUMMON_PROC)
      .SetOperation([](const Call& call) {
        SingleEffect(call.c, EFFECT_SET_BASE_ATTACK)
            .SetValue(700)
            .SetReset((kWhileItStays | RESET_DISABLE) & ~RESET_TOFIELD)
            .Register();
      })
      .Register();
  // The ban on adding cards to the hand must not stop the draw below: the hand is empty after the
  // summon and holds one card after the trigger.
  PlayerEffect(card, EFFECT_CANNOT_TO_HAND, Side::You).RegisterFor(me);
  ForcedTrigger(card, EVENT_SUMMON_SUCCESS)
      .SetCondition([](Effect e) { return e.GetHandler().IsSummonLocation(LOCATION_HAND); })
      .SetOperation([](Effect) { Duel::Draw(me, 1, REASON_EFFECT); })
      .Register();
  board.Summon(card).Resolve();
  EXPECT_EQ(card.GetAttack(), 700);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  // The negation is lifted straight away, yet the base attack does not come back to 700: the
  // effect was reset, not suspended, so the printed 2700 counts again.
  board.Affect(card, EFFECT_DISABLE).Reset();
  board.Settle().Resolve();
  EXPECT_EQ(card.GetAttack(), 2700);
}

TEST(Leaving, ARedirectReadsTheReasonAndWhereTheCardWasSummonedFrom) {
  for (Location origin : {LOCATION_HAND, LOCATION_EXTRA}) {
    Board board({.mode = DUEL_MODE_MR3});
    Card card = board.Place(me, origin, {.type = TYPE_PENDULUM | TYPE_TUNER | TYPE_EFFECT},
                            {.position = origin == LOCATION_EXTRA ? POS_FACEUP : POS_NONE});
    SingleEffect(card, EFFECT_LEAVE_FIELD_REDIRECT)
        .SetValue(LOCATION_REMOVED)
        .SetCondition([=](Effect) {
          // Both facts are read while the card is leaving, so the reason must already be set when
          // the redirect is considered.
          return card.IsSummonLocation(LOCATION_EXTRA) && card.IsReason(REASON_SYNCHRO);
        })
        .Register();
    Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 8});
    Synchro::AddProcedure(synchro);
    board.SummonByEffect(card).Resolve();
    Card other = board.Place(me, LOCATION_MZONE);
    board.SpecialSummon(synchro).Choose({card, other}).Resolve();
    // The card is Synchro Material in both rounds. Summoned from the Extra Deck it is banished;
    // summoned from the hand the condition fails, and as a Pendulum Monster it goes to the Extra
    // Deck.
    EXPECT_EQ(card.GetLocation(), origin == LOCATION_EXTRA ? LOCATION_REMOVED : LOCATION_EXTRA);
  }
}

TEST(Leaving, AReplacementPaysForAsManyCardsAsItsProbeCounted) {
  for (int counters : {1, 2}) {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kEffectMonster);
    Group doomed = Group(guard) + board.Place(opponent, LOCATION_MZONE);
    guard.EnableCounterPermit(COUNTER_SPELL);
    guard.AddCounter(COUNTER_SPELL, counters);
    Watcher(guard, LOCATION_MZONE, EFFECT_DESTROY_REPLACE)
        .SetTarget([](const Call& call) {
          // The price is one counter for each card in the move, here 2. It is stored in the label
          // because the operation removes that number later. With one counter the probe fails, and
          // nothing is replaced.
          call.e.SetLabel(call.eg.size());
          return Duel::IsCanRemoveCounter(me, Side::You, COUNTER_SPELL, call.eg.size(),
                                          REASON_COST);
        })
        .SetValue(true)
        .SetOperation([](Effect e) {
          Duel::RemoveCounter(me, Side::You, COUNTER_SPELL, e.GetLabel(), REASON_COST);
        })
        .Register();
    board.Destroy(opponent, doomed).Resolve();
    // Two counters save both cards and are spent. One counter saves neither, and it disappears
    // with the guard, so the count ends at 0 either way.
    EXPECT_EQ(doomed.FilterCount(&Card::IsOnField), counters == 2 ? 2 : 0);
    EXPECT_EQ(guard.GetCounter(COUNTER_SPELL), 0);
  }
}

TEST(Leaving, AReplacementThatSavesNothingCanStillDivertPartOfTheMove) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  Group cards = board.Fill(me, LOCATION_GRAVE, 2);
  Group arrived;
  // Works purely by side effect: during the move it places a redirect on one chosen card, which
  // then applies to that same move. The probe requires a card bound for the Deck and a monster
  // effect as the cause.
  auto divert = [&](const Call& call) {
    Group bound = call.eg.Filter([](Card c) { return c.GetDestination() == LOCATION_DECK; });
    if (call.IsProbe()) return !bound.empty() && call.re.IsMonsterEffect();
    SingleEffect(field, EFFECT_TO_DECK_REDIRECT)
        .SetValue(LOCATION_HAND)
        .SetReset(kWhileItStays)
        .RegisterOn(bound.Select(me).GetFirst());
    DuelWatcher(field, EVENT_TO_HAND)
        .SetOperation([&](const Call& move) { arrived = move.eg; })
        .RegisterFor(me);
    return true;
  };
  // The value of false means that no card is held back; the move goes on, and only the redirected
  // card ends up elsewhere.
  Watcher(field, LOCATION_FZONE, EFFECT_SEND_REPLACE).SetTarget(divert).SetValue(false).Register();
  auto shuffle = [=](const Call&) { Duel::SendtoDeck(cards, SEQ_DECKSHUFFLE, REASON_EFFECT); };
  // The effect type makes the cause a monster effect, as the probe demands. The first card reaches
  // the Deck, and the chosen one arrives in the hand and raises the event there alone.
  board.Do(me, shuffle, TYPE_EFFECT).Choose(cards[1]).Resolve();
  EXPECT_TRUE(cards[0].IsLocation(LOCATION_DECK) && cards[1].IsLocation(LOCATION_HAND));
  EXPECT_TRUE(arrived.Equal(cards[1]));
}

}  // namespace
