// Putting an effect's activation on the chain, as the checks of the scripts run it outside a duel's
// own flow.
#pragma once

#include "chain_links.h"
#include "game.h"

// Puts a link of the call's effect, by the call's player, on the chain, with the call's card
// and an event of its cards, then carries out the effect's cost and target. As the engine does,
// they are carried out only once both probes pass: true when they did. Where they did not,
// `failed`, when given, is told the first that failed.
inline bool PutOnChain(engine::Game& duel, const Call& call, const Callback** failed = nullptr) {
  const Effect effect = call.e;
  bool activates = true;
  for (const Callback* probe : {&effect->cost, &effect->target}) {
    if (probe->IsFunction() && !engine::PassesPresent(*probe, call.AsProbe())) {
      if (activates && failed) *failed = probe;
      activates = false;
    }
  }
  engine::ChainLink& link = duel.chain.links.emplace_back();
  link.info.chain_id = engine::NewChainId();
  link.info.triggering_effect = effect;
  link.info.triggering_player = call.tp;
  link.card = call.c;
  link.event = {.code = EVENT_FREE_CHAIN,
                .eg = call.eg,
                .ep = call.ep,
                .ev = call.ev,
                .re = call.re,
                .r = call.r,
                .rp = call.rp,
                .id = call.event_id};
  for (const Callback* step : {&effect->cost, &effect->target}) {
    if (activates && step->IsFunction()) engine::Perform(*step, call);
  }
  return activates;
}
